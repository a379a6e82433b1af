#pragma once

#include "game/environment/ControllableParameter.h"

namespace engine {
class LensRain;
class ParticleSystem;
}  // namespace engine

namespace hollowmere {

class LightEnvironmentPreset;
class VerticalFog;

// Lays a light preset over the hour, as strong as the weather.
class CPLightEnvironmentPreset : public ControllableParameter {
public:
    // A weather switched off, as indoors, no longer darkens the light.
    void OnDisable() override;
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;

    Ref<LightEnvironmentPreset> preset;

private:
    REFLECTED(CPLightEnvironmentPreset);
};

// A weather's own fog, which the global fog blends in.
class CPVerticalFog : public ControllableParameter {
public:
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;

    Weak<VerticalFog> verticalFog;

private:
    REFLECTED(CPVerticalFog);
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
public:
    // A weather switched off, as indoors, leaves no drops on the lens.
    void OnDisable() override;

private:
    REFLECTED(CPMainCameraRain);

    void SetIntensity(const Ref<LensRain>& effect, float value) override;
};

// Raises the world camera's bloom threshold while the weather lasts.
class CPBloomThresholdAdditive : public ControllableParameter {
public:
    void Init() override;
    void OnDisable() override { effectiveValue = 0; }
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;

    float value = 0;

private:
    REFLECTED(CPBloomThresholdAdditive);

    float effectiveValue = 0;
};

// Rain and snowflakes: the particles come as thick as the weather is strong.
class CPParticleEmission : public ControllableParameter {
public:
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;

    float defaultValue = 0;
    Weak<ParticleSystem> particleSystem;

private:
    REFLECTED(CPParticleEmission);
};

class CPParticleAlpha : public ControllableParameter {
public:
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;

    float alpha = 255;
    Weak<ParticleSystem> particleSystem;

private:
    REFLECTED(CPParticleAlpha);
};

// A value that several weathers drive at once: it cross-fades from the weather that leaves to the one that comes.
struct SharedWeatherValue {
    float value = 0;
    Weak<WeatherComponent> weatherComponent;
};

// The cloud cover. Each frame the weathers' densities resolve into one.
class CPCloudsDensity : public ControllableParameter {
public:
    static inline float AppliedDensity = 0;

    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;
    static void ApplyParameters();
    static float ResolveDensityForClouds();
    static void ClearTable() { values.Clear(); }

    float density = 0.5f;

private:
    REFLECTED(CPCloudsDensity);

    static inline OrderedMap<const CPCloudsDensity*, SharedWeatherValue> values;
};

// The wind. Each frame the weathers' winds resolve into the weather system's.
class CPWindValue : public ControllableParameter {
public:
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;
    static void ApplyParameters();
    static void ClearTable() { values.Clear(); }

    float windValue = 0;

private:
    REFLECTED(CPWindValue);

    static inline OrderedMap<const CPWindValue*, SharedWeatherValue> values;
};

}  // namespace hollowmere
