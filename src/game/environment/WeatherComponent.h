/*
 * Holds one weather's settings beside its running state: other code asks for fades and reads the
 * intensity, while only StepFade and ClearState change it.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/environment/ControllableParameter.h"

namespace engine {
class FlowGraph;
}

namespace MirelightTechnology {
class SoundHandler;
}

namespace hollowmere {

// One weather, named by its object, that fades between nothing and full strength.
class WeatherComponent : public Behaviour {
public:
    enum class AnimationType { None = 0, FadeIn = 1, FadeOut = 2 };

    float Intensity() const { return intensity; }
    AnimationType Animating() const { return animating; }

    void FadeIn();
    void FadeOut();
    void FadeOutIfActive();
    void FadeInAndFadeOutOthers();
    void ClearState();
    // Moves toward the target by this much of a full fade.
    void StepFade(float deltaTime, float fadeTime);

    // Returns the first parameter in list order that casts to T, or null if there is none, so a
    // second one of the same type is never reached.
    template <class T>
    Ref<T> GetControllableParameterOfType() const {
        for (const Ref<ControllableParameter>& parameter : parameters.parameters) {
            if (const Ref<T> found = As<T>(parameter)) return found;
        }
        return nullptr;
    }

    std::string sound;
    bool hasOnEnableFS = false;
    Ref<FlowGraph> onEnableFS;
    bool hasOnDisableFS = false;
    Ref<FlowGraph> onDisableFS;
    ControllableParameterList parameters;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(WeatherComponent);

    void ApplyIntensity();
    void UpdateSound();

    float intensity = 0;
    // Either 0 or 1, while intensity passes through the values between.
    float targetIntensity = 0;
    AnimationType animating = AnimationType::None;
    // Null until the intensity first rises above silence, and again after ClearState.
    Ref<SoundHandler> soundHandler;
};

}  // namespace hollowmere
