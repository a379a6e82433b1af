/*
 * Keeps navigation in step with a record: its points in the world's registry, the hole its
 * definition forces, and the custom cuts baked for its parts. WgoData decides when tracking starts
 * and stops, and WgoCustomNavMeshCuts does the tracking. While tracked, a change of a part's state
 * or of the set of parts leads to Sync, which adds, renews or removes the unit, and movement
 * updates its transform. Temporary objects get no holes or custom cuts.
 */
#include "game/definitions/WGODef.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/graphs/GraphCustomNavMeshCutUnit.h"
#include "game/world/data/WgoCustomNavMeshCuts.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

void WgoData::RewriteGdPointsData(List<Ref<GDPointData>> points) {
    // Nothing to remove or add. Leaving here also means that a record without points needs no
    // running world.
    if (gdPointsData->IsEmpty() && points.IsEmpty()) return;

    const Ref<GdPointsData> registry = RunningWorld()->gdPointsData;
    // The registry is given the old list to remove, so this must happen before the list is
    // replaced.
    if (!gdPointsData->IsEmpty()) registry->RemoveScenePoints(*gdPointsData);
    gdPointsData = New<SharedList<Ref<GDPointData>>>(std::move(points));
    if (!gdPointsData->IsEmpty()) registry->AddScenePoints(*gdPointsData);
}

// Does nothing until the record has a main part, since the shape of the hole comes from that
// part's baked data and current state.
void WgoData::SetupForcedNavigationHoleIfNeeded() {
    if (isTempObject || !mainWgoPartData) return;
    const Ref<WGODef> definition = Definition();
    if (!definition || definition->forceSetNavigationHoleType != WGODef::ForceSetNavigationHoleType::SpawnHoleForce)
        return;
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (!navigation) return;

    const int stateHash = mainWgoPartData->GetStateHash();
    const Ref<WgoPartBakedData> baked = mainWgoPartData->BakedData();

    Ref<WgoPartBakedData::GraphUpdateSceneBoxData> updateBox;
    // The update box is registered in addition to the cut below, not in place of it.
    if (baked->TryGetGraphUpdateSceneBoxData(stateHash, updateBox)) {
        navigation->AddGraphSceneUpdateUnit(uniqueId, position, updateBox);
    }

    Ref<WgoPartBakedData::PlannerMeshData> plannerMesh;
    if (baked->TryGetPlannerMeshData(stateHash, plannerMesh)) {
        navigation->AddCutUnit(uniqueId, position, plannerMesh);
    } else {
        // Without a baked mesh for this state, the collision bounds of the part at the record's
        // position serve as the hole.
        navigation->AddCutUnit(uniqueId, mainWgoPartData->GetCollisionBoundsRect(position), position.y);
    }
    BeginCustomNavMeshCutTracking();
}

void WgoData::BeginCustomNavMeshCutTracking() {
    if (isTempObject || !GlobalNavigationManager::Instance()) return;
    // Made once and kept after Stop, so that Begin can take up tracking again with the same
    // object.
    if (!customNavMeshCuts) customNavMeshCuts = New<WgoCustomNavMeshCuts>(*this);
    customNavMeshCuts->Begin();
}

void WgoData::RefreshCustomNavMeshCutUnit() {
    if (isTempObject) return;

    if (customNavMeshCuts && customNavMeshCuts->IsTracked()) {
        customNavMeshCuts->Sync();
    } else if (GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(this)) {
        BeginCustomNavMeshCutTracking();
    }
}

void WgoData::StopCustomNavMeshCutTracking() {
    if (customNavMeshCuts) customNavMeshCuts->Stop();
}

void WgoData::SyncCustomNavMeshCutUnit() {
    if (customNavMeshCuts) customNavMeshCuts->Sync();
}

WgoCustomNavMeshCuts::WgoCustomNavMeshCuts(WgoData& record) : record(&record) {}

void WgoCustomNavMeshCuts::Begin() {
    // Tracking has to come first, because Sync does nothing while isTracked is false.
    EnsureTracking();
    Sync();
}

void WgoCustomNavMeshCuts::Stop() {
    // The flag falls first: a second Stop does nothing, and a Sync called from here on leaves the
    // unit alone.
    if (!std::exchange(isTracked, false)) return;

    for (const Ref<WgoPartData>& part : record->AllWgoPartsData()) {
        // Asks all parts, including those that EnsureTracking passed over, so the test made then
        // need not give the same answer now.
        part->OnStateChange.Remove(this, Method<&WgoCustomNavMeshCuts::HandlePartStateChanged>);
    }
    record->OnAdditionalWgoPartAdd.Remove(this, Method<&WgoCustomNavMeshCuts::HandlePartAdded>);
    record->OnAdditionalWgoPartRemove.Remove(this, Method<&WgoCustomNavMeshCuts::HandlePartRemoved>);
    RemoveUnit();
}

void WgoCustomNavMeshCuts::EnsureTracking() {
    if (std::exchange(isTracked, true)) return;

    for (const Ref<WgoPartData>& part : record->AllWgoPartsData()) {
        // A part that cannot have custom cuts is not watched, as its state does not matter to the
        // unit.
        if (GraphCustomNavMeshCutUnit::PartMayHaveCustomNavMeshCuts(part))
            part->OnStateChange.Add(this, Method<&WgoCustomNavMeshCuts::HandlePartStateChanged>);
    }
    record->OnAdditionalWgoPartAdd.Add(this, Method<&WgoCustomNavMeshCuts::HandlePartAdded>);
    record->OnAdditionalWgoPartRemove.Add(this, Method<&WgoCustomNavMeshCuts::HandlePartRemoved>);
}

void WgoCustomNavMeshCuts::Sync() {
    if (record->isTempObject || !isTracked) return;
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (!navigation) return;

    const Ref<WgoData> holder = record;
    if (GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(holder)) {
        navigation->AddCustomNavMeshCutUnit(holder->UniqueId(), holder->Position(), holder->Scale(), holder);
        // The unit is handed over again on each Sync, but the position handler is added once:
        // three calls in a row give three hand-overs and one handler.
        if (!std::exchange(hasUnit, true)) holder->OnPositionChanged.Add(this, Method<&WgoCustomNavMeshCuts::MoveUnit>);
    } else {
        // The parts may have changed to a state without cuts, and then the old unit must go.
        RemoveUnit();
    }
}

void WgoCustomNavMeshCuts::RemoveUnit() {
    // hasUnit stands for both the unit and the position handler, so both are given up together,
    // even when the navigation manager is already gone.
    if (!std::exchange(hasUnit, false)) return;
    record->OnPositionChanged.Remove(this, Method<&WgoCustomNavMeshCuts::MoveUnit>);
    if (const auto navigation = GlobalNavigationManager::Instance()) {
        navigation->RemoveCustomNavMeshCutUnit(record->UniqueId());
    }
}

void WgoCustomNavMeshCuts::MoveUnit(Vector3) {
    if (!hasUnit) return;
    if (const auto navigation = GlobalNavigationManager::Instance()) {
        // Reads the position and scale from the record and ignores the argument.
        navigation->UpdateCustomNavMeshCutUnitTransform(record->UniqueId(), record->Position(), record->Scale());
    }
}

void WgoCustomNavMeshCuts::HandlePartStateChanged(std::string, int) { Sync(); }

void WgoCustomNavMeshCuts::HandlePartAdded(Ref<WgoPartData> part) {
    if (GraphCustomNavMeshCutUnit::PartMayHaveCustomNavMeshCuts(part))
        part->OnStateChange.Add(this, Method<&WgoCustomNavMeshCuts::HandlePartStateChanged>);
    // Needed even for a part that is not watched, since the set of parts has changed.
    Sync();
}

void WgoCustomNavMeshCuts::HandlePartRemoved(Ref<WgoPartData> part) {
    // The part no longer belongs to the record, so Stop would not find it to remove this handler
    // later.
    part->OnStateChange.Remove(this, Method<&WgoCustomNavMeshCuts::HandlePartStateChanged>);
    Sync();
}

}  // namespace hollowmere
