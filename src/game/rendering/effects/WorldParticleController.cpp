/*
 * Applies the current wind to particle systems without letting changes pile up. Creation caches
 * the system's values, enabling puts the controller on a shared static list and applies the wind
 * once, and the static update runs the same step for each controller on that list. Each
 * application after the first begins by restoring the cache.
 */
#include "game/rendering/effects/WorldParticleController.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/environment/CPWParticleWind.h"
#include "game/environment/WeatherSystem.h"

namespace hollowmere {

REFLECT(WorldParticleController, Behaviour) {
    FIELD(particleSystem);
    FIELD(particleCustomParametersByWind);
}

void WorldParticleController::UpdateParameters() {
    // Walks a copy, so a controller that is enabled or disabled during the updates cannot change
    // the list under the loop.
    const List<Weak<WorldParticleController>> controllers = activeControllers;
    for (const Weak<WorldParticleController>& controller : controllers) {
        if (controller) controller->UpdateParameters_Internal();
    }
}

void WorldParticleController::OnCreate() {
    if (!particleSystem) particleSystem = GetComponent<ParticleSystem>();
    for (const Ref<CPWParticleWind>& modifier : particleCustomParametersByWind) {
        // A modifier with a particle system of its own keeps it; the others take this
        // controller's.
        if (modifier && !modifier->particleSystem) modifier->particleSystem = particleSystem;
    }
    // Has to run before any wind is applied, or the cache would hold values already changed.
    CacheOriginalParameters(false);
}

void WorldParticleController::OnEnable() {
    activeControllers.Add(this);
    UpdateParameters_Internal();
}

void WorldParticleController::OnDisable() {
    activeControllers.RemoveAll([this](const Weak<WorldParticleController>& known) { return known.Get() == this; });
}

void WorldParticleController::UpdateParameters_Internal() {
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    if (!weather) return;
    // The modifiers must start from the cached values. If one doubled a rate of 10, the next
    // update would otherwise start from 20 and reach 40.
    if (wereParametersApplied) RestoreOriginalParameters();
    for (const Ref<CPWParticleWind>& modifier : particleCustomParametersByWind) {
        // An empty entry is reported like a failed one, and the loop goes on with the rest.
        if (!modifier || !modifier->DoWindAffection(weather->WindValue())) {
            Log::Error(Format("CPWParticleWind failed to affect particle system: {}", GetSceneObject()->Name()));
        }
    }
    wereParametersApplied = true;
}

void WorldParticleController::CacheOriginalParameters(bool force) {
    // Forcing replaces the cache with the values of the moment, so restore first if wind has been
    // applied.
    if (originalParameters && !force) return;
    const Ref<ParticleSystem> system = particleSystem.Get();
    if (!system) return;
    ParticleSystemCache cache{
        .originalEmissionRate = system->rateOverTime,
        .originalStartColor = system->startColor,
        .originalStartRotation = system->startRotation,
        .startSize3D = system->startSize3D.has_value(),
        .originalStartSize = system->startSize,
        .originalStartSize3D = system->startSize3D.value_or(ParticleVector{}),
        .originalVelocity = system->velocityOverLifetime,
        .originalForce = system->forceOverLifetime,
    };
    originalParameters = std::move(cache);
}

// The wind's force is put back as its velocity is, or each wind change would add to the last.
void WorldParticleController::RestoreOriginalParameters() {
    const Ref<ParticleSystem> system = particleSystem.Get();
    if (!system || !originalParameters) return;
    const ParticleSystemCache& cache = *originalParameters;
    system->rateOverTime = cache.originalEmissionRate;
    system->startColor = cache.originalStartColor;
    system->startRotation = cache.originalStartRotation;
    // The two size forms exclude each other here: without a cached 3D size, one set since then is
    // dropped and the single size comes back.
    if (cache.startSize3D) {
        system->startSize3D = cache.originalStartSize3D;
    } else {
        system->startSize3D.reset();
        system->startSize = cache.originalStartSize;
    }
    // Both sides must be present, so a module switched off since caching is not switched on again.
    if (system->velocityOverLifetime && cache.originalVelocity) system->velocityOverLifetime = cache.originalVelocity;
    if (system->forceOverLifetime && cache.originalForce) system->forceOverLifetime = cache.originalForce;
}

}  // namespace hollowmere
