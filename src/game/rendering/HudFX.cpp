/*
 * Plays a copy of an effect template centred under an interface element and schedules its
 * destruction at once. The delay is worked out from the copy's own particle systems, so nothing
 * has to track the copy, and the world effect pools hold no part in its life.
 */
#include "game/rendering/HudFX.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/WorldFXPool.h"

namespace hollowmere {
namespace {

constexpr float MIN_LIFETIME = 0.5f;
constexpr float SPARE = 0.1f;

// Seconds until the last particle can be gone: a lifetime of 2, a delay of 0.5 and a duration of 1
// at speed 2 give 3.5 / 2 = 1.75. A speed of 0 skips the division.
float LifetimeOf(const ParticleSystem& system) {
    const float longestLife = Math::Max(system.startLifetime.constant, system.startLifetime.constantMin);
    const float total = longestLife + system.startDelay + system.duration;
    return system.simulationSpeed > 0 ? total / system.simulationSpeed : total;
}

}  // namespace

Ref<SceneObject> HudFX::Spawn(const Ref<RectTransform>& parent, std::string fxName) {
    if (!parent || fxName.empty()) return {};
    Ref<WorldFX> prefab;
    if (!WorldFXPool::TryLoadTemplate(fxName, prefab)) {
        Log::Error("Error spawning HudFX \"" + fxName + "\": Effect not found.");
        return {};
    }
    const Ref<SceneObject> instance = Instantiate(prefab->GetSceneObject(), parent);
    instance->SetName(fxName);
    instance->GetTransform()->SetAsLastSibling();
    if (const Ref<RectTransform> rect = As<RectTransform>(instance->GetTransform())) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({});
    }
    instance->GetTransform()->SetLocalPosition({});
    instance->GetTransform()->SetLocalRotation(Quaternion::IDENTITY);
    Destroy(instance, GetLifetime(instance));
    return instance;
}

float HudFX::GetLifetime(const Ref<SceneObject>& instance) {
    float longest = MIN_LIFETIME;
    // Inactive children count too, so one that is switched on later is not cut off.
    for (const Ref<ParticleSystem>& system : instance->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        longest = Math::Max(longest, LifetimeOf(*system));
    }
    return longest + SPARE;
}

}  // namespace hollowmere
