#include "game/definitions/WGODef.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/graphs/GraphCustomNavMeshCutUnit.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

void WgoData::RewriteGdPointsData(List<Ref<GDPointData>> points) {
    if (gdPointsData->IsEmpty() && points.IsEmpty()) return;

    const Ref<GdPointsData> registry = RunningWorld()->gdPointsData;
    if (!gdPointsData->IsEmpty()) registry->RemoveScenePoints(*gdPointsData);
    gdPointsData = New<SharedList<Ref<GDPointData>>>(std::move(points));
    if (!gdPointsData->IsEmpty()) registry->AddScenePoints(*gdPointsData);
}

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
    if (baked->TryGetGraphUpdateSceneBoxData(stateHash, updateBox)) {
        navigation->AddGraphSceneUpdateUnit(uniqueId, position, updateBox);
    }

    Ref<WgoPartBakedData::PlannerMeshData> plannerMesh;
    if (baked->TryGetPlannerMeshData(stateHash, plannerMesh)) {
        navigation->AddCutUnit(uniqueId, position, plannerMesh);
    } else {
        navigation->AddCutUnit(uniqueId, mainWgoPartData->GetCollisionBoundsRect(position), position.y);
    }
    BeginCustomNavMeshCutTracking();
}

void WgoData::BeginCustomNavMeshCutTracking() {
    if (isTempObject || !GlobalNavigationManager::Instance()) return;
    EnsureCustomNavMeshCutTracking();
    SyncCustomNavMeshCutUnit();
}

void WgoData::RefreshCustomNavMeshCutUnit() {
    if (isTempObject) return;

    if (isCustomNavMeshCutTracked) {
        SyncCustomNavMeshCutUnit();
    } else if (GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(this)) {
        BeginCustomNavMeshCutTracking();
    }
}

void WgoData::StopCustomNavMeshCutTracking() {
    if (!std::exchange(isCustomNavMeshCutTracked, false)) return;

    for (const Ref<WgoPartData>& part : AllWgoPartsData()) {
        part->OnStateChange.Remove(this, Method<&WgoData::HandleTrackedPartStateChanged>);
    }
    OnAdditionalWgoPartAdd.Remove(this, Method<&WgoData::HandleTrackedPartAdded>);
    OnAdditionalWgoPartRemove.Remove(this, Method<&WgoData::HandleTrackedPartRemoved>);
    RemoveCustomNavMeshCutUnit();
}

// Nearly every object of a yard has no cut shape in any state of its parts: it listens to the parts whose states name
// one, and to its position only while it has a unit to move.
void WgoData::EnsureCustomNavMeshCutTracking() {
    if (std::exchange(isCustomNavMeshCutTracked, true)) return;

    for (const Ref<WgoPartData>& part : AllWgoPartsData()) {
        if (GraphCustomNavMeshCutUnit::PartMayHaveCustomNavMeshCuts(part))
            part->OnStateChange.Add(this, Method<&WgoData::HandleTrackedPartStateChanged>);
    }
    OnAdditionalWgoPartAdd.Add(this, Method<&WgoData::HandleTrackedPartAdded>);
    OnAdditionalWgoPartRemove.Add(this, Method<&WgoData::HandleTrackedPartRemoved>);
}

void WgoData::SyncCustomNavMeshCutUnit() {
    if (isTempObject || !isCustomNavMeshCutTracked) return;
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (!navigation) return;

    if (GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(this)) {
        navigation->AddCustomNavMeshCutUnit(uniqueId, position, Scale(), this);
        if (!std::exchange(hasCustomNavMeshCutUnit, true))
            OnPositionChanged.Add(this, Method<&WgoData::MoveCustomNavMeshCutUnit>);
    } else {
        RemoveCustomNavMeshCutUnit();
    }
}

void WgoData::RemoveCustomNavMeshCutUnit() {
    if (!std::exchange(hasCustomNavMeshCutUnit, false)) return;
    OnPositionChanged.Remove(this, Method<&WgoData::MoveCustomNavMeshCutUnit>);
    if (const auto navigation = GlobalNavigationManager::Instance()) navigation->RemoveCustomNavMeshCutUnit(uniqueId);
}

void WgoData::MoveCustomNavMeshCutUnit(Vector3) {
    if (!hasCustomNavMeshCutUnit) return;
    if (const auto navigation = GlobalNavigationManager::Instance()) {
        navigation->UpdateCustomNavMeshCutUnitTransform(uniqueId, position, Scale());
    }
}

void WgoData::HandleTrackedPartStateChanged(std::string, int) { SyncCustomNavMeshCutUnit(); }

void WgoData::HandleTrackedPartAdded(Ref<WgoPartData> part) {
    if (GraphCustomNavMeshCutUnit::PartMayHaveCustomNavMeshCuts(part))
        part->OnStateChange.Add(this, Method<&WgoData::HandleTrackedPartStateChanged>);
    SyncCustomNavMeshCutUnit();
}

void WgoData::HandleTrackedPartRemoved(Ref<WgoPartData> part) {
    part->OnStateChange.Remove(this, Method<&WgoData::HandleTrackedPartStateChanged>);
    SyncCustomNavMeshCutUnit();
}

}  // namespace hollowmere
