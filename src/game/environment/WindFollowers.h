#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/audio/SoundHandler.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
}  // namespace engine

namespace hollowmere {

class WeatherSystem;

// A cloth mesh that flutters as hard as the wind blows, through its own material.
class WindDependentObject : public Behaviour {
public:
    static constexpr const char* WIND_STRENGTH_PROPERTY = "_WindIntensity";
    static constexpr float WIND_EPSILON = 0.00001f;

    float WindModificator = 1;  // this object's share of the wind
    Ref<Material> windClothMaterial;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    REFLECTED(WindDependentObject);

    float lastWindValue = 0;
    Weak<WeatherSystem> weatherSystem;
    Weak<MeshRenderer> meshRenderer;
};

// A loop, such as wind in the trees, as loud and as high as the wind.
class WindDependentSound : public Behaviour {
public:
    // Each time the weather publishes its wind.
    static void UpdateSounds();
    static float GetWindIntensity();

    std::string soundId;
    float maxVolume = 1;
    Vector2 pitchRange{0.7f, 1};  // at no wind and at full wind
    bool continueFromSamePlace = false;
    SpatialType spatial = SpatialType::sound3D;

    Ref<SoundHandler> Handler() const { return soundHandler; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(WindDependentSound);

    void StartLoop();
    void ApplyWind(float wind);

    static inline List<Weak<WindDependentSound>> activeSounds;
    Ref<SoundHandler> soundHandler;
    float cachedPlaybackTime = 0;
};

// An animal that runs off once when the player comes close.
class FrightenedAnimalBehaviour : public Behaviour, public ITriggerListener {
public:
    std::string trigger;  // the animator's flee trigger
    bool IsHidden() const { return isHidden; }

protected:
    void OnCreate() override;
    void OnEnable() override { isHidden = false; }

private:
    REFLECTED(FrightenedAnimalBehaviour);

    void OnTriggerEnter(const Ref<Collider>& other) override;

    Weak<Animator> animator;
    bool isHidden = false;
};

}  // namespace hollowmere
