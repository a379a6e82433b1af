/*
 * Drives a particle effect from the number of fish in a reservoir. Init gathers the data, the fish
 * kinds, the particles and the first dock point, then subscribes UpdateFishesInPond to the
 * reservoir's resource changes. Each change places the effect anew and recounts all kinds;
 * OnDestroy ends the subscription.
 */
#include "game/crafting/ReservoirView.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/FishingDef.h"
#include "game/foundation/Direction.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ReservoirView, Behaviour) {
    FIELD(config);
    FIELD(vfxParent);
    FIELD(vfxDepthOffsetY);
}

namespace {

constexpr float FISH_PER_FULL_RIPPLES = 6;  // from this many fish on the ripples stay as they are
constexpr float RATE_PER_FISH = 0.1f;       // particles a second
constexpr float FULL_RATE = 0.5f;

Vector3 GroundFacing(const Ref<DockPoint>& point) {
    const Vector3 facing = DirectionExtensions::ConvertToVector3(point->GetDirection());
    return {facing.x, 0, facing.z};
}

}  // namespace

// 3 fish give 0.3 particles a second, 5 give 0.5, and 6 or 60 give 0.5 as well.
float ReservoirView::EmissionRateFor(float fishCount) {
    return fishCount < FISH_PER_FULL_RIPPLES ? fishCount * RATE_PER_FISH : FULL_RATE;
}

void ReservoirView::Init(const Ref<Wgo>& wgo) {
    // An early return leaves isInitialized false, so Init can be called again once the object has
    // its part and data. After a success it does nothing, which prevents a second subscription.
    if (isInitialized || !wgo || !wgo->MainWgoPart() || !wgo->Data()) return;
    wgoData = wgo->Data();
    wgoData->OnGameResChanged.Add(this, &ReservoirView::UpdateFishesInPond);
    fishingDefs = FishingDef::GetAllForReservoir(wgoData->id);
    const Ref<SceneObject> effects = vfxParent;
    particles = effects ? effects->GetComponentInChildren<ParticleSystem>() : nullptr;

    const List<Weak<DockPoint>>* points = wgo->DockPoints();
    dockPoint = points && !points->IsEmpty() ? Ref<DockPoint>((*points)[0]) : nullptr;
    if (const Ref<DockPoint> spot = dockPoint) {
        direction = GroundFacing(spot);
        // A facing without length on the ground has no direction to normalize, so the spot then
        // stays at the dock point, merely lowered.
        const Vector3 outwards = direction.Magnitude() > 1e-5f ? direction.Normalized() : Vector3::ZERO;
        spawnPos = spot->GetTransform()->Position() + outwards * config.fishSpawnHorOffset +
                   Vector3::DOWN * config.fishSpawnVertOffset;
    }
    // The event reports only changes, so the first count has to be asked for here.
    UpdateFishesInPond({});
    isInitialized = true;
}

void ReservoirView::UpdateFishesInPond(std::string) {
    if (const Ref<SceneObject> effects = vfxParent)
        effects->GetTransform()->SetPosition(spawnPos + Vector3::DOWN * vfxDepthOffsetY);
    float fishCount = 0;
    // The name of the changed resource is ignored and all kinds are summed: 2 of one and 1 of
    // another make 3.
    for (const Ref<FishingDef>& fish : fishingDefs.Snapshot()) fishCount += wgoData->GetGameRes(fish->fishId);
    if (const Ref<ParticleSystem> ripples = particles)
        ripples->rateOverTime = ParticleCurve(EmissionRateFor(fishCount));
}

void ReservoirView::OnDestroy() {
    if (wgoData) wgoData->OnGameResChanged.Remove(this, &ReservoirView::UpdateFishesInPond);
}

}  // namespace hollowmere
