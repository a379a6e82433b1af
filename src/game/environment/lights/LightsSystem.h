/*
 * Gives access to the sun and the back light and remembers whether soft shadows and the back light
 * were last switched on or off.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Light;
}

namespace hollowmere {

// The sun and the back light of a world scene, switched for the platform's features.
class LightsSystem : public Behaviour {
public:
    static Ref<LightsSystem> Instance();

    Ref<Light> SunLight() const { return sunLight; }
    Ref<Light> BackLight() const { return backLight; }
    bool SoftShadowFeatureEnabled() const { return softShadowFeatureEnabled; }
    bool BackLightEnabled() const { return backLightEnabled; }

    void DisableSoftShadows();
    void EnableSoftShadows();
    void DisableBackLight();
    void EnableBackLight();

private:
    REFLECTED(LightsSystem);

    void SetSoftShadowsEnabled(bool enabled);
    void SetBackLightEnabled(bool enabled);

    // Held weakly, so the shared handle does not keep the system alive.
    static inline Weak<LightsSystem> instance;
    Weak<Light> sunLight;
    Weak<Light> backLight;
    // Both flags start true and change only through the two setters; the initial values switch
    // nothing by themselves.
    bool softShadowFeatureEnabled = true;
    bool backLightEnabled = true;
};

}  // namespace hollowmere
