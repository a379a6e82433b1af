#pragma once

#include "game/environment/lights/DayNightLightBase.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace hollowmere {

// Tells a particle system's shader whether its particles glow by night, by day or always. The shader fades them with
// the shared sun-light amount.
class DayNightParticle : public DayNightLightBase {
public:
    // After enabling, the mode is passed again for this many frames, while the particles' material settles.
    static constexpr int REAPPLY_FRAMES_AFTER_ENABLE = 2;

    void ApplyLightMode(LightMode newMode) override;

protected:
    void OnCreate() override { ApplyLightMode(mode); }
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    REFLECTED(DayNightParticle);

    Ref<ParticleSystem> Renderer();

    Weak<ParticleSystem> psRenderer;
    Weak<Material> appliedMaterial;  // the one last handled
    int deferredReapplyFrames = 0;
};

}  // namespace hollowmere
