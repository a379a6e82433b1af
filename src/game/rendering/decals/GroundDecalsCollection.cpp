/*
 * Spawns, ages and clears the decals of one band, taking them from a pool of its own. Placement
 * and removal go through SortedDecals, which calls back into RemoveFromActive when it takes a
 * decal away. Decals expire only while something calls UpdateLifeTime.
 */
#include "game/rendering/decals/GroundDecalsCollection.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FightPerfDebug.h"
#include "game/foundation/Pool.h"
#include "game/rendering/decals/GroundDecal.h"
#include "game/rendering/decals/SortedDecals.h"

namespace hollowmere {

REFLECT(GroundDecalsCollection, Behaviour) {
    FIELD(decalTemplate);
    FIELD(decalsParent);
    FIELD(layerBand);
}

void GroundDecalsCollection::OnCreate() {
    // A fight's effects manager may already have given it the register it shares with the other bands.
    if (!sortedDecals) sortedDecals = New<SortedDecals>();
    // Without a template there is no pool, and SpawnDecal then does nothing.
    if (!decalTemplate) return;
    const Ref<Transform> parent = decalsParent ? Ref<Transform>(decalsParent) : GetTransform();
    decalPool = New<Pool>(decalTemplate, parent, PREWARMED_DECALS, Pool::PoolType::ImmediateActivation);
    decalTemplate->GetSceneObject()->SetActive(false);
}

void GroundDecalsCollection::SpawnDecal(Vector3 position, Direction orientation, std::string customDeathEffectId) {
    if (!FightPerfDebug::IsDecalBandEnabled(layerBand) || !decalPool) return;
    const Ref<GroundDecal> decal =
        sortedDecals->AddDecal(position, orientation, decalPool, layerBand, this, std::move(customDeathEffectId));
    // The budget may already have taken it away again.
    if (decal->OwnerCollection == this) activeDecals.Add(decal);
}

void GroundDecalsCollection::UpdateLifeTime(float deltaTime) {
    if (!FightPerfDebug::IsDecalBandEnabled(layerBand)) {
        // A band that is switched off loses its decals at the next update.
        if (!activeDecals.IsEmpty()) ClearAll();
        return;
    }
    // RemoveDecal takes the entry out of activeDecals through RemoveFromActive; going backwards
    // keeps the indices still to visit valid.
    for (int i = activeDecals.Count() - 1; i >= 0; --i) {
        const Ref<GroundDecal> decal = activeDecals[i];
        decal->Lifetime += deltaTime;
        if (decal->TimeToLive < decal->Lifetime) sortedDecals->RemoveDecal(decal, decalPool);
    }
}

void GroundDecalsCollection::ClearAll() {
    // Loops over a snapshot because each removal changes activeDecals.
    for (const Ref<GroundDecal>& decal : activeDecals.Snapshot()) sortedDecals->RemoveDecal(decal, decalPool);
    activeDecals.Clear();
}

void GroundDecalsCollection::RemoveFromActive(const Ref<GroundDecal>& decal) { activeDecals.Remove(decal); }

}  // namespace hollowmere
