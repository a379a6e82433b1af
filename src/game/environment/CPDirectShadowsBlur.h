#pragma once

#include "game/environment/ControllableParameter.h"

namespace hollowmere {

class DirectionalSoftShadows;

// How much a weather softens the sun's shadows: overcast skies blur them. Each frame the largest share of the weathers
// is added to the sun's own softness.
class CPDirectShadowsBlur : public ControllableParameter {
public:
    void UpdateParameter(float value, const Ref<WeatherComponent>& weatherComponent) override;
    static void ApplyParameters();
    // Restarts the sun's soft shadows with their current settings, once a game scene has loaded.
    static void Initialize();
    static void ClearTable() { values.Clear(); }
    // The sun's soft shadows, looked up once.
    static Ref<DirectionalSoftShadows> SoftShadowDirectional();

    float additionalBlur = 2;

private:
    REFLECTED(CPDirectShadowsBlur);

    static void RestartSoftShadows();

    // A weather's parameters go with its scene; theirs must not blur the next game's sun.
    static inline OrderedMap<Weak<CPDirectShadowsBlur>, float> values;
    static inline float initialBlurValue = 0;
    static inline bool softShadowInitialized = false;
    static inline bool reportedMissing = false;
    static inline Weak<DirectionalSoftShadows> softShadowDirectional;
};

}  // namespace hollowmere
