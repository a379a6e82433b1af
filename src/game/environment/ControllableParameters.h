#pragma once

#include "game/environment/ControllableParameter.h"

namespace engine {
class LensRain;
}

namespace hollowmere {

class LightEnvironmentPreset;

// Lays a light preset over the hour, as strong as the weather.
class CPLightEnvironmentPreset : public ControllableParameter {
public:
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;

    Ref<LightEnvironmentPreset> preset;

private:
    REFLECTED(CPLightEnvironmentPreset);
};

// An effect of the world camera, found there once.
template <class T>
class CPMainCameraFX : public ControllableParameter {
public:
    void UpdateParameter(float value, const Ref<WeatherComponent>&) override {
        if (const Ref<T> effect = FindEffect()) SetIntensity(effect, value);
    }

protected:
    virtual void SetIntensity(const Ref<T>& effect, float value) = 0;
    Ref<T> FindEffect();

    Weak<T> fx;
    bool searched = false;
};

// Drops of rain on the camera's lens.
class CPMainCameraRain : public CPMainCameraFX<LensRain> {
private:
    REFLECTED(CPMainCameraRain);

    void SetIntensity(const Ref<LensRain>& effect, float value) override;
};

}  // namespace hollowmere
