/*
 * Looks after the decals and blood puddles of fights and ages them in frames that are not paused.
 * OnCreate gives the decal collections one shared sorter and a band each, and builds the puddle
 * pool. A puddle is taken from the pool by SpawnBloodPaddle, stays in activePaddles while it lies
 * there, and goes back when its time is up or the puddles are cleared. Without a template there is
 * no pool and no puddles, and missing collections are passed over.
 */
#include "game/fights/FightEffectsManager.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/flow/BloodPaddle.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/decals/GroundDecalsCollection.h"
#include "game/rendering/decals/SortedDecals.h"

namespace hollowmere {

namespace {

constexpr float PADDLE_RAY_START_HEIGHT = 1;  // metres above the place of death
// Starting 1 above the place of death, a ray of 2 ends 1 below it.
constexpr float PADDLE_RAY_LENGTH = 2;

}  // namespace

REFLECT(FightEffectsManager, Behaviour) {
    FIELD(bloodDecalsCollection);
    FIELD(bonesDecalsCollection);
    FIELD(gutsDecalsCollection);
    FIELD(bloodPaddleTemplate);
    FIELD(bloodPaddlesParent);
}

FightEffectsManager::FightEffectsManager() : sortedDecals(New<SortedDecals>()) {}

void FightEffectsManager::OnCreate() {
    if (bloodPaddleTemplate) {
        const Ref<Transform> parent = bloodPaddlesParent ? Ref<Transform>(bloodPaddlesParent) : GetTransform();
        bloodPaddlePool =
            New<Pool>(bloodPaddleTemplate, parent, PREWARMED_PADDLES, Pool::PoolType::ImmediateActivation);
        bloodPaddleTemplate->GetSceneObject()->SetActive(false);
    }
    // Bands and collections are paired by index, so both arrays must keep the same order: blood
    // with Blood, bones with Gore, guts with Guts.
    const DecalLayerBand bands[] = {DecalLayerBand::Blood, DecalLayerBand::Gore, DecalLayerBand::Guts};
    const Weak<GroundDecalsCollection> collections[] = {bloodDecalsCollection, bonesDecalsCollection,
                                                        gutsDecalsCollection};
    for (int i = 0; i < 3; ++i) {
        const Ref<GroundDecalsCollection> collection = collections[i];
        if (!collection) continue;
        collection->SetSortedDecals(sortedDecals);
        collection->SetLayerBand(bands[i]);
    }
}

// Leaves out missing collections and returns strong references, so callers can loop without null
// checks.
List<Ref<GroundDecalsCollection>> FightEffectsManager::Collections() const {
    List<Ref<GroundDecalsCollection>> present;
    for (const Weak<GroundDecalsCollection>& collection :
         {bloodDecalsCollection, bonesDecalsCollection, gutsDecalsCollection}) {
        if (collection) present.Add(Ref<GroundDecalsCollection>(collection));
    }
    return present;
}

void FightEffectsManager::SpawnBloodPaddle(Vector3 position, Direction orientation) {
    if (!FightPerfDebug::BloodPuddlesEnabled || !bloodPaddlePool) return;
    // Asked before the pool is touched, so a refused puddle never has to be handed back.
    if (IsPuddleBelow(position)) return;
    const Ref<BloodPaddle> paddle = bloodPaddlePool->GetOrCreateObject<BloodPaddle>();
    if (!paddle) return;
    paddle->SpawnDecal(position, orientation, "");
    activePaddles.Add(paddle);
}

// The world objects' layer does not count: a puddle may lie under a fighter or a barricade.
bool FightEffectsManager::IsPuddleBelow(Vector3 position) {
    // The raised start lets the ray come down onto a puddle lying exactly at the given height.
    const Vector3 origin = position + Vector3(0, PADDLE_RAY_START_HEIGHT, 0);
    const int count = Physics::RaycastNonAlloc(origin, Vector3(0, -1, 0), PADDLE_RAY_LENGTH, hits,
                                               QueryFilter(PADDLE_RAY_MASK, Triggers::Collide));
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        const Ref<Collider> collider = hits[i].collider;
        if (!collider || collider->GetSceneObject()->Layer() == IGNORED_PADDLE_LAYER) continue;
        found = static_cast<bool>(collider->GetComponentInParent<BloodPaddle>(Inactive::Include));
    }
    // The buffer is a member, so emptying it stops it from holding on to colliders until the next
    // ray.
    for (int i = 0; i < count; ++i) hits[i] = {};
    return found;
}

void FightEffectsManager::OnFrame() {
    if (MainGame::IsGamePaused()) return;
    const float deltaTime = Time::DeltaTime();
    for (const Ref<GroundDecalsCollection>& collection : Collections()) collection->UpdateLifeTime(deltaTime);
    if (FightPerfDebug::BloodPuddlesEnabled) {
        AgePuddles(deltaTime);
    } else if (!activePaddles.IsEmpty()) {
        // Reached when the switch is off while puddles still lie there. The list is empty
        // afterwards, so later frames skip this.
        ClearBloodPuddles();
    }
}

// Uses the pool without a check because entries come from SpawnBloodPaddle, which adds none
// without a pool.
void FightEffectsManager::AgePuddles(float deltaTime) {
    for (int i = 0; i < activePaddles.Count(); ++i) {
        const Ref<BloodPaddle> paddle = activePaddles[i];
        paddle->Lifetime += deltaTime;
        // A puddle whose age equals its limit stays. With a limit of 10, it remains at 10.0 and
        // goes at 10.1.
        if (paddle->Lifetime <= paddle->TimeToLive) continue;
        bloodPaddlePool->ReleaseObject(paddle);
        activePaddles.RemoveAt(i);
        // Removal moves the next puddle into this index. Stepping back ages it in this frame too
        // instead of skipping it.
        --i;
    }
}

void FightEffectsManager::ClearBloodPuddles() {
    for (int i = activePaddles.Count() - 1; i >= 0; --i) {
        const Ref<BloodPaddle> paddle = activePaddles[i];
        paddle->StopPresentation();
        if (bloodPaddlePool) bloodPaddlePool->ReleaseObject(paddle);
    }
    activePaddles.Clear();
}

// Matches the band assigned in OnCreate, so collections must have been set up before this can find
// them.
void FightEffectsManager::ClearDecalBand(DecalLayerBand band) {
    for (const Ref<GroundDecalsCollection>& collection : Collections()) {
        if (collection->LayerBand() == band) collection->ClearAll();
    }
}

}  // namespace hollowmere
