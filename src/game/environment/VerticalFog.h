#pragma once

#include "engine/core/math/Gradient.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

class WeatherComponent;

// Ground fog in a height band. One fog is the global controller, which alone tells the world's shaders; the others,
// usually on weathers, are blended into it each frame.
class VerticalFog : public Behaviour {
public:
    // On while the global fog is, for the lit shaders, which leave the fog out without it.
    static constexpr std::string_view KEYWORD = "VERT_FOG";

    static Ref<VerticalFog> GlobalInstance() { return globalInstance; }

    Color GetColor() const;
    Color GetAdditionalColor() const;
    void ApplyFogParameters() { ApplyFogParametersWithIntensity(1); }
    // Only the global controller publishes.
    void ApplyFogParametersWithIntensity(float presetIntensity);
    // Blends the secondary fogs into the global one.
    void GlobalFogUpdate();

    bool isGlobalController = false;
    bool fogEnabled = false;
    bool priorityFog = false;
    bool colorIsGradient = false;
    Color color = Color::WHITE;
    Gradient colorGradient;
    float level = 0;
    float height = 0;
    float power = 1;
    float intensity = 0;
    float ambientInfluence = 0.5f;
    bool additionalColorIsGradient = false;
    Color additionalFogColor = Color(0, 0, 0, 1);
    Gradient additionalColorGradient;
    float scale = 1;
    float xscale = 1;
    float noiseIntensity = 1;
    float noiseAnimSpeed = 1;
    Weak<WeatherComponent> weatherComponent;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(VerticalFog);

    struct Blend;
    bool CrossFade(const Ref<VerticalFog>& from, const Ref<VerticalFog>& to);
    bool AverageSecondaryFogs(bool priorityOnly);
    float Weight() const;

    static inline Weak<VerticalFog> globalInstance;
    static inline List<Weak<VerticalFog>> secondaryFogs;

    float fogPosition = 0;
};

// A box inside which the fog thins out toward the middle, around the player.
class VerticalFogDisableZone : public Behaviour, public ITriggerListener {
public:
    // 0 outside every zone, 1 deep inside.
    static float GetFogDisableAmount();

    float gradientRange = 5;
    Weak<BoxCollider> boxCollider;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    REFLECTED(VerticalFogDisableZone);

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;
    void Leave();
    float DistanceInside(Vector3 point) const;

    static inline Weak<VerticalFogDisableZone> playerZone;
    static inline float normalizedDistance = 0;

    bool isPlayerInZone = false;
};

namespace VerticalFogGlobalK {

// How much of the fog is left where the player stands.
float GlobalFogCoefficient();

}  // namespace VerticalFogGlobalK

}  // namespace hollowmere
