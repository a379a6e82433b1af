/*
 * Passes the light mode to a particle system's shader through its property block and switches on
 * the sun-light keyword on its own material. Both are applied on creation, on enabling, for a few
 * frames after that and whenever the shared material changes.
 */
#include "game/environment/lights/DayNightParticle.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/particles/ParticleSystem.h"

namespace hollowmere {

REFLECT(DayNightParticle, DayNightLightBase) {}

Ref<ParticleSystem> DayNightParticle::Renderer() {
    if (!psRenderer) psRenderer = GetComponent<ParticleSystem>();
    return psRenderer;
}

void DayNightParticle::ApplyLightMode(LightMode newMode) {
    mode = newMode;
    const Ref<ParticleSystem> renderer = Renderer();
    if (!renderer) return;
    renderer->PropertyBlock().SetFloat(LIGHT_MODE_PROPERTY, static_cast<float>(mode));
    const Ref<Material> own = renderer->OwnMaterial();
    if (own && !own->IsKeywordEnabled(SUN_LIGHT_DEPENDENCY_KEYWORD))
        own->SetKeyword(SUN_LIGHT_DEPENDENCY_KEYWORD, true);
}

void DayNightParticle::OnEnable() {
    deferredReapplyFrames = REAPPLY_FRAMES_AFTER_ENABLE;
    ApplyLightMode(mode);
    if (const Ref<ParticleSystem> renderer = Renderer()) appliedMaterial = renderer->SharedMaterial();
}

// Something may swap the particles' material after they start; the mode follows it onto the new one.
void DayNightParticle::OnAfterFrame() {
    const Ref<ParticleSystem> renderer = Renderer();
    const Ref<Material> current = renderer ? renderer->SharedMaterial() : nullptr;
    // With the counter starting at 2, the first two calls after enabling reapply the mode
    // regardless; from the third on, only a changed material does.
    if (deferredReapplyFrames > 0) {
        --deferredReapplyFrames;
        ApplyLightMode(mode);
    } else if (current != appliedMaterial) {
        ApplyLightMode(mode);
    }
    appliedMaterial = current;
}

}  // namespace hollowmere
