/*
 * Gathers the particle systems below the object once, on creation, then plays or stops them as the
 * component is enabled or disabled.
 */
#include "game/rendering/effects/ParticleActivator.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/particles/ParticleSystem.h"

namespace hollowmere {

REFLECT(ParticleActivator, Behaviour) {}

REFLECT(ParticleAnimationActivatorEditor, Behaviour) {}

void ParticleActivator::OnCreate() {
    // Inactive children are included because the list is not built again: systems added later are
    // not driven from here.
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        particleSystems.Add(system);
    }
}

void ParticleActivator::OnEnable() {
    for (const Weak<ParticleSystem>& system : particleSystems) {
        if (system) system->Play();
    }
}

void ParticleActivator::OnDisable() {
    for (const Weak<ParticleSystem>& system : particleSystems) {
        if (system) system->Stop();
    }
}

void ParticleAnimationActivatorEditor::OnCreate() { Destroy(this); }

}  // namespace hollowmere
