/*
 * Ties a worker to a world object and keeps the object's workbench links. The worker is held as an
 * id; a zombie also takes a dock point and gets a cut in the navigation graph of the object's
 * zone. TrySetWorker sets these up, and ReleaseWorkerPlace gives them back by the old id, so it
 * has to run before workerId changes. On garden beds, adding or removing an extension also places
 * or clears garden orders.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCount.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/player/PlayerController.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// Taken or not: a zombie that is put to work takes the place over.
Ref<DockPointData> ChooseDockPoint(const Ref<WgoData>& station, Vector3 zombiePosition) {
    // A point reserved for zombies wins over a nearer plain one: reserved at distance 5 and plain
    // at 1 gives the reserved one.
    const Ref<DockPointData> reserved = station->MainWgoPartData()->GetNearestDockPoint(
        station, zombiePosition, DockPointData::Availability::All, DockPointData::Filter::OnlyZombie);
    return reserved ? reserved : station->GetNearestDockPointData(zombiePosition);
}

float CutRadiusOf(const Ref<WgoData>& zombie) {
    const std::string assetId = zombie->Definition()->ResolveAssetId(zombie->id, zombie);
    return WgoPartBakedDataCollection::Instance()->Get(assetId)->RadiusSpehereCutter();
}

}  // namespace

Ref<IWorker> WgoData::Worker() const { return IWorker::FromId(workerId); }

bool WgoData::IsValidWorker(const Ref<IWorker>& worker) { return static_cast<bool>(worker); }

Ref<IWorker> WgoData::GetWorkerForCraftExpressions() const {
    const Ref<CraftElementBase> element = craftComponent ? craftComponent->CurrentCraftElement() : nullptr;
    // The params of the running craft decide alone when there are any: if they name no valid
    // worker, the object's own is not tried and the player is next.
    const Ref<IWorker> worker = element && element->ParamsData() ? element->ParamsData()->WorkerForParams() : Worker();
    if (IsValidWorker(worker)) return worker;

    const Ref<IWorker> player = MainGame::GetPlayerController();
    return Definition() && IsValidWorker(player) ? player : nullptr;
}

bool WgoData::TrySetWorker(Ref<IWorker> worker, Ref<DockPointData> dockPointData) {
    OnWorkerChanged();
    // Asks for the worker itself, not the id, so an id that no longer leads to a worker does not
    // block a new one.
    if (IsValidWorker(Worker())) return false;

    // Such a leftover id may still hold a cut and a dock point, which can only be found until
    // workerId is overwritten.
    ReleaseWorkerPlace();
    workerId = worker->Id();
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker)) {
        TryAddWorkerCutUnit(worker);
        if (!dockPointData) dockPointData = ChooseDockPoint(this, zombie->Position());
        if (dockPointData) {
            // Both sides are set: the point names the zombie and the zombie names this object.
            dockPointData->Occupy(zombie->UniqueId());
            zombie->takenDockPointsParentSGuid = uniqueId;
        }
    }
    OnWorkerChanged();
    return true;
}

void WgoData::ClearWorker() {
    // Must come before the id is emptied, as it returns at once on an empty id.
    ReleaseWorkerPlace();
    workerId = SGuid::Empty();
    OnWorkerChanged();
}

void WgoData::ReleaseWorkerPlace() {
    if (workerId.IsEmpty()) return;
    RemoveWorkerCutUnit(workerId);
    mainWgoPartData->TryFreeDockPoint(uniqueId, workerId);
}

void WgoData::TryAddWorkerCutUnit(Ref<IWorker> worker) {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker);
    // The exchange sets the flag and returns its old value, so a second call does nothing. A
    // worker that is no zombie leaves the flag alone. The flag may be set without a cut, for
    // instance when the radius is 0, which is why the removal asks HoldsAnyUnit.
    if (!zombie || std::exchange(isWorkerCutUnitAdded, true)) return;

    const float radius = CutRadiusOf(zombie);
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (radius > 0 && zone && navigation) {
        navigation->AddCutUnit(zombie->UniqueId(), zone->navigationGraph, zombie->Position(), radius);
    }
}

void WgoData::TryRemoveWorkerCutUnit(Ref<IWorker> worker) {
    // The flag is tested here as well so that the worker is not touched when there is nothing to
    // remove.
    if (isWorkerCutUnitAdded) RemoveWorkerCutUnit(worker->Id());
}

// A worker without a cutting radius, such as a gardener among the beds, made no cut to release.
void WgoData::RemoveWorkerCutUnit(SGuid holder) {
    if (!std::exchange(isWorkerCutUnitAdded, false)) return;
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (navigation && navigation->HoldsAnyUnit(holder)) navigation->RemoveCutUnit(holder);
}

void WgoData::PrepareNpcLifeSimForRelocation() {
    const Ref<NPCLifeSimulatorData> village = VillageLife();
    if (!village) return;

    // The object gives up its own point of interest first; the loop below then clears those who
    // occupy one of the points it carries.
    LeavePointOfInterest(*this, /*stopWalking=*/true);
    if (gdPointsData->IsEmpty()) return;

    for (const auto& group : village->groupPointsOfInterestData) {
        for (const SGuid& memberId : group->wgos) {
            const Ref<WgoData> member = FindWgo(memberId);
            // The lookup goes through this object's points, so members standing elsewhere find
            // nothing and are left alone.
            const bool standsHere = member && member != this && GetGDPointData(member->occupiedPointOfInterest);
            if (standsHere) LeavePointOfInterest(*member, /*stopWalking=*/true);
        }
    }
}

void WgoData::AddWorkbenchParent(SGuid parent) { workbenchParents.AddUnique(parent); }

void WgoData::RemoveWorkbenchParent(SGuid parent) { workbenchParents.Remove(parent); }

void WgoData::AddWorkbenchExtension(SGuid extension) {
    // A repeated id stops here, so it raises no event and places no second order.
    if (!attachedWorkbenchExtensions.AddUnique(extension)) return;
    OnAttachedWorkbenchExtensionChanged();

    // The extension of a bed is the tablet that names its crop.
    if (id == "garden_empty" || id == "vineyard_empty") {
        // An empty bed asks for planting and a ready one for gathering; a bed in between gets no
        // order.
        GardenInteractionHandler::TryPlacePlantOrder(this);
    } else if (IsBedId(id) && id.ends_with("_ready")) {
        GardenInteractionHandler::TryPlaceGatherOrder(this);
    }
}

void WgoData::RemoveWorkbenchExtension(SGuid extension) {
    attachedWorkbenchExtensions.Remove(extension);
    OnAttachedWorkbenchExtensionChanged();

    const Ref<WorldZoneData> zone = GetWorldZoneData();
    // The orders were placed because of the tablet, so they go with it; a bed outside any zone has
    // none to clear here.
    if (zone && IsBedId(id)) zone->RemoveGardenOrdersByTarget(uniqueId, workerId);
}

}  // namespace hollowmere
