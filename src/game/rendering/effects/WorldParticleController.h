#pragma once

#include "engine/render/particles/ParticleValues.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace hollowmere {

class CPWParticleWind;

// The values of a particle system as authored, before any wind changed them.
struct ParticleSystemCache {
    ParticleCurve originalEmissionRate;
    ParticleColor originalStartColor;
    ParticleCurve originalStartRotation;
    bool startSize3D = false;
    ParticleCurve originalStartSize;
    ParticleVector originalStartSize3D;
    std::optional<ParticleVector> originalVelocity;  // only while velocity over lifetime is on
    std::optional<ParticleVector> originalForce;     // only while force over lifetime is on
};

// Lets the wind change a world particle system: the modifiers work on the authored values each time, so that wind
// changes never add up.
class WorldParticleController : public Behaviour {
public:
    // The weather calls this when the wind changes.
    static void UpdateParameters();
    static const List<Weak<WorldParticleController>>& ActiveControllers() { return activeControllers; }

    void UpdateParameters_Internal();
    void CacheOriginalParameters(bool force);
    void RestoreOriginalParameters();

    List<Ref<CPWParticleWind>> particleCustomParametersByWind;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(WorldParticleController);

    static inline List<Weak<WorldParticleController>> activeControllers;

    Weak<ParticleSystem> particleSystem;
    std::optional<ParticleSystemCache> originalParameters;
    bool wereParametersApplied = false;
};

}  // namespace hollowmere
