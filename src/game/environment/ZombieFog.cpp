/*
 * Fades fog meshes and particle systems by changing the alpha in their property blocks. Creation
 * picks the particle systems and records the starting colours; a fade then runs a tween that feeds
 * SetAlpha, and its end restores those colours and, after a fade-out, switches the object off.
 * Suppression sits on top: it stops the tween, hides what is visible and remembers it, while fades
 * and resets are only noted down. Lifting it brings back the hidden parts first and then replays
 * the reset or the fade.
 */
#include "game/environment/ZombieFog.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/flow/FightingLevel.h"

namespace hollowmere {

REFLECT(ZombieFog, Behaviour) {
    FIELD(renderers);
    FIELD(autoFindParticles);
    FIELD(particles);
    FIELD(fadeDuration);
    FIELD(initialState);
}

namespace {

const ShaderProperty FOG_COLOR = ZombieFog::FOG_COLOR;
const ShaderProperty PARTICLES_COLOR = ZombieFog::PARTICLES_COLOR;
const ShaderProperty PARTICLES_COLOR_2 = ZombieFog::PARTICLES_COLOR_2;
const ShaderProperty PARTICLES_COLOR_3 = ZombieFog::PARTICLES_COLOR_3;

void SetBlockAlpha(MaterialPropertyBlock& block, ShaderProperty name, float alpha) {
    Color color = block.GetColor(name);
    color.a = alpha;
    block.SetColor(name, color);
}

}  // namespace

// Takes the first of the three properties that the material has; the last is read without a check.
// No material gives white, so the caller still has a colour to store.
Color ZombieFog::GetColor(const Ref<Material>& material) {
    if (!material) return Color::WHITE;
    if (material->HasProperty(PARTICLES_COLOR)) return material->GetColor(PARTICLES_COLOR);
    if (material->HasProperty(PARTICLES_COLOR_2)) return material->GetColor(PARTICLES_COLOR_2);
    return material->GetColor(PARTICLES_COLOR_3);
}

// Asks the block rather than the material, so only properties already set in that block are found;
// with neither of the first two there, the third is returned.
ShaderProperty ZombieFog::GetColorId(const MaterialPropertyBlock& block) {
    if (block.Find(PARTICLES_COLOR)) return PARTICLES_COLOR;
    if (block.Find(PARTICLES_COLOR_2)) return PARTICLES_COLOR_2;
    return PARTICLES_COLOR_3;
}

void ZombieFog::OnCreate() {
    if (autoFindParticles) CollectParticles();
    for (const Weak<ParticleSystem>& system : particles) {
        const Ref<ParticleSystem> renderer = system;
        if (renderer && renderer->IsEnabled()) particleRenderers.Add(renderer);
    }
    CacheColors();
    // Comes last, so that suppression cannot affect which systems were picked above or the colours
    // recorded for them.
    if (!FightPerfDebug::GreenFogEnabled) SetPerfSuppressed(true);
}

void ZombieFog::CollectParticles() {
    particles.Clear();
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        particles.Add(system);
}

// Adds one entry per renderer even when the renderer or its material is gone, because ResetColors
// pairs the lists by index and a skipped entry would shift all later colours.
void ZombieFog::CacheColors() {
    for (const Weak<MeshRenderer>& renderer : renderers) {
        const Ref<MeshRenderer> mesh = renderer;
        const Ref<Material> material = mesh ? mesh->SharedMaterial() : nullptr;
        cachedColorsForObjs.Add(material ? material->GetColor(FOG_COLOR) : Color::WHITE);
    }
    for (const Weak<ParticleSystem>& renderer : particleRenderers) {
        const Ref<ParticleSystem> system = renderer;
        cachedColorsForParticles.Add(GetColor(system ? system->SharedMaterial() : nullptr));
    }
}

void ZombieFog::OnFirstFrame() {
    level = GetComponentInParent<FightingLevel>(Inactive::Include);
    if (const Ref<FightingLevel> owner = level) owner->AddZombieFog(this);
}

void ZombieFog::OnDestroy() {
    StopFade();
    if (const Ref<FightingLevel> owner = level) owner->RemoveZombieFog(this);
}

bool ZombieFog::IsFading() const { return tween && tween->IsActive(); }

// Each fade starts from a full end value, even if another is half done: with isActive false the
// alpha runs from 1 to 0 over fadeDuration. While suppressed, just the latest request is kept.
void ZombieFog::DoFade(bool isActive) {
    if (perfSuppressed) {
        pendingFadeActive = isActive;
        hasPendingFade = true;
        return;
    }
    curAlpha = isActive ? 0 : 1;
    fadingIn = isActive;
    StopFade();
    // Needed for a fade-out too, as an inactive object would show nothing of it.
    GetSceneObject()->SetActive(true);
    tween = Tweens::Value(curAlpha, isActive ? 1.0f : 0.0f, fadeDuration, {this, &ZombieFog::SetAlpha});
    tween->OnComplete({this, &ZombieFog::OnFadeCompleted});
}

void ZombieFog::SetAlpha(float alpha) {
    curAlpha = alpha;
    for (const Weak<MeshRenderer>& renderer : renderers) {
        if (const Ref<MeshRenderer> mesh = renderer) SetBlockAlpha(mesh->PropertyBlock(), FOG_COLOR, alpha);
    }
    for (const Weak<ParticleSystem>& renderer : particleRenderers) {
        if (const Ref<ParticleSystem> system = renderer) SetBlockAlpha(system->PropertyBlock(), PARTICLES_COLOR, alpha);
    }
}

// Back to the authored colours, so that the next fade-in starts from them.
void ZombieFog::OnFadeCompleted() {
    tween = nullptr;
    if (!fadingIn) GetSceneObject()->SetActive(false);
    ResetColors();
}

void ZombieFog::ResetColors() {
    // Both counts are checked because renderers is public and may have changed length since the
    // colours were recorded.
    for (int i = 0; i < renderers.Count() && i < cachedColorsForObjs.Count(); ++i) {
        if (const Ref<MeshRenderer> mesh = renderers[i])
            mesh->PropertyBlock().SetColor(FOG_COLOR, cachedColorsForObjs[i]);
    }
    for (int i = 0; i < particleRenderers.Count() && i < cachedColorsForParticles.Count(); ++i) {
        const Ref<ParticleSystem> system = particleRenderers[i];
        if (!system) continue;
        MaterialPropertyBlock& block = system->PropertyBlock();
        block.SetColor(GetColorId(block), cachedColorsForParticles[i]);
    }
}

void ZombieFog::StopFade() {
    if (tween) Tweens::Kill(tween);
    tween = nullptr;
}

void ZombieFog::ResetActiveState() {
    // Dropped even while suppressed, so a fade requested before the reset is not replayed after
    // it.
    hasPendingFade = false;
    if (perfSuppressed) {
        resetWhileSuppressed = true;
        return;
    }
    resetWhileSuppressed = false;
    GetSceneObject()->SetActive(initialState);
    ResetColors();
}

void ZombieFog::SetPerfSuppressed(bool suppressed) {
    if (suppressed == perfSuppressed) return;
    // Set before the replay below, since DoFade and ResetActiveState would otherwise see the old
    // value and just defer themselves again.
    perfSuppressed = suppressed;
    if (suppressed) {
        StopFade();
        SuppressVisuals();
        return;
    }
    RestoreVisuals();
    if (resetWhileSuppressed) {
        ResetActiveState();
    } else if (hasPendingFade) {
        hasPendingFade = false;
        DoFade(pendingFadeActive);
    }
}

// Records only what it switches off itself, so that RestoreVisuals does not turn on parts that
// were already off.
void ZombieFog::SuppressVisuals() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        if (!renderer->IsEnabled()) continue;
        renderer->SetEnabled(false);
        perfDisabledRenderers.Add(renderer);
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        const Ref<SceneObject> object = system->GetSceneObject();
        const bool listed = perfDisabledParticleObjects.Contains(object);
        // The fog's own object is left alone, because its active flag belongs to fades and resets.
        if (object == GetSceneObject() || !object->IsActiveSelf() || listed) continue;
        object->SetActive(false);
        perfDisabledParticleObjects.Add(object);
    }
}

void ZombieFog::RestoreVisuals() {
    for (const Weak<Renderer>& renderer : perfDisabledRenderers) {
        if (const Ref<Renderer> alive = renderer) alive->SetEnabled(true);
    }
    for (const Weak<SceneObject>& object : perfDisabledParticleObjects) {
        if (const Ref<SceneObject> alive = object) alive->SetActive(true);
    }
    perfDisabledRenderers.Clear();
    perfDisabledParticleObjects.Clear();
}

}  // namespace hollowmere
