/*
 * Puts a loaded zombie back to work at its station, or takes it off the station when that cannot
 * be done. PrepareForGame leads to PrepareAssignedZombie, which checks the pieces the zombie's
 * type needs and then relinks its worker slot, events and saved activity. A failed check or an
 * exception leads to DropAssignedZombieOnGround instead, which runs once per zombie. The release
 * cuts events first, then stops work, clears the station and drops the body; the zombie's type and
 * station link are forgotten only after that, because the earlier steps read them.
 */
#include "game/zombies/ZombieLoadRepair.h"

#include "game/conveyors/ConveyorSystem.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftSystemData.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"
#include "game/zombies/roles/ZombieConveyorCrafterRole.h"
#include "game/zombies/roles/ZombieConveyorTransporterRole.h"
#include "game/zombies/roles/ZombieCrafterRole.h"
#include "game/zombies/roles/ZombieGardenerRole.h"
#include "game/zombies/roles/ZombiePorterRole.h"
#include "game/zombies/roles/ZombieQuarrymanRole.h"

namespace hollowmere {

namespace {

// Begins with a space because the log texts put it straight after DescribeForLoadLog.
std::string Failure(const std::exception& exception) { return Format(" exception [{0}]", exception.what()); }

Ref<GameSave> Save() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->GetGameSave() : Ref<GameSave>();
}

// The craft must not be null; one without a current element counts as not started.
bool IsStarted(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    return current && current->IsStarted();
}

}  // namespace

std::string ZombieWgoData::DescribeForLoadLog() const {
    // Uses the stored station id rather than the station, so it still works when the station
    // cannot be found.
    return Format("id [{0}] uid [{1}] type [{2}] attached [{3}]", id, uniqueId.Id(), zombieType,
                  attachedWgoDataUniqueId.Id());
}

bool ZombieWgoData::IsThisZombieWorker(const Ref<IWorker>& worker) const {
    if (!worker) return false;
    try {
        // The same object matches at once; otherwise an equal id is enough, which covers a worker
        // held through another object. A worker that throws when asked for its id counts as
        // somebody else.
        return worker.Get() == static_cast<const IWorker*>(this) || worker->Id() == uniqueId;
    } catch (const std::exception&) {
        return false;
    }
}

// Preparing

void ZombieWgoData::PrepareForGame() {
    // Stands outside the try, so an error of the base step goes on to the caller, while an error
    // of the repair ends in a drop.
    WgoData::PrepareForGame();
    if (isConstructing) return;
    try {
        ZombieLoadRepair(*this).PrepareAssignedZombie();
    } catch (const std::exception& exception) {
        DropAssignedZombieOnGround(Format("exception during PrepareForGame: {0}", exception.what()));
    }
}

void ZombieLoadRepair::PrepareAssignedZombie() {
    zombie.SyncTalentLevelUpsFromBalance();
    // Ends gardener work left on a zombie of another type. It comes before the station is looked
    // up, so zombies without a station are covered as well.
    if (zombie.zombieType != ZombieType::Gardener) zombie.GardenerStopWorkActivity(SGuid::Empty(), true);
    const Ref<WgoData> station = zombie.AttachedWgoData();
    if (!station) {
        const Ref<GameSave> save = Save();
        // A fighter listed in the military base rightly has no workstation; it only has to be made
        // interactable again.
        const bool isBaseFighter = zombie.zombieType == ZombieType::Fighter && save && save->militaryBaseData &&
                                   save->militaryBaseData->ContainsFighter(&zombie, false);
        if (isBaseFighter) zombie.SetIsInteractable(true);
        // A missing station is a failure only for a zombie that still counts as assigned; a free
        // one simply stays as it is.
        if (zombie.IsAssignedToWorkstation()) DropAssignedZombieOnGround("attached workstation was not found");
        return;
    }
    std::string reason;
    if (TryGetAssignedZombieLoadFailure(reason)) return DropAssignedZombieOnGround(reason);
    RelinkAfterLoad(station);
    // Comes last because relinking may change the state to play: a quarryman who is not mining has
    // it reset there.
    zombie.OnAnimationStateChanged(zombie.curAnimState, false);
}

std::string ZombieLoadRepair::DescribeMissingZone(const Ref<WgoData>& station) const {
    std::string stationZone;
    // The zone lookup may itself throw. The error then becomes part of the text, so the real
    // reason for the drop is not lost.
    try {
        const Ref<WorldZoneData> zone = station->GetWorldZoneData();
        stationZone = zone ? zone->id : std::string("null");
    } catch (const std::exception& exception) {
        stationZone = Format("{0}: {1}", typeid(exception).name(), exception.what());
    }
    return Format("world zone is null, workstation [{0}] workstation zone [{1}]", station->UniqueId().Id(),
                  stationZone);
}

// True means the station cannot be used and reason says why. The attached station must exist.
// Crafters need a craft component and a zone, conveyor crafters a craft component with a craftable
// object and its inventory, and caretakers, gardeners and conveyor transporters a zone. Porters
// and quarrymen pass with the station alone.
bool ZombieLoadRepair::TryGetAssignedZombieLoadFailure(std::string& reason) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const std::string stationId = station->UniqueId().Id();
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    const bool needsCraft =
        zombie.zombieType == ZombieType::Crafter || zombie.zombieType == ZombieType::ConveyorCrafter;
    if (needsCraft && !craft) {
        reason = Format("craft component is null, workstation [{0}]", stationId);
        return true;
    }
    const bool needsZone = zombie.zombieType == ZombieType::Crafter || zombie.zombieType == ZombieType::Caretaker ||
                           zombie.zombieType == ZombieType::Gardener ||
                           zombie.zombieType == ZombieType::ConveyorTransporter;
    // The zombie's own zone is what counts; the station's is only named in the message, for
    // comparison.
    if (needsZone && !zombie.GetWorldZoneData()) {
        reason = DescribeMissingZone(station);
        return true;
    }
    if (zombie.zombieType != ZombieType::ConveyorCrafter) return false;
    // The craft cannot be null here, as a conveyor crafter without one has already returned.
    const Ref<ICraftable> craftable = craft->CraftableObject();
    if (!craftable) {
        reason = Format("craftable object is null, workstation [{0}]", stationId);
    } else if (!craftable->CraftableObjectCraftInventory()) {
        reason = Format("craft inventory is null, workstation [{0}]", stationId);
    }
    // Relies on the caller handing in an empty reason; text left from before would read as a
    // failure.
    return !reason.empty();
}

// Relinking what holds

void ZombieLoadRepair::RelinkAfterLoad(const Ref<WgoData>& station) {
    // Types without a case, such as fighters, have nothing to link to a station.
    switch (zombie.zombieType) {
        case ZombieType::Crafter: return RelinkCrafter(station);
        case ZombieType::Caretaker:
        case ZombieType::ConveyorTransporter: station->TrySetWorker(&zombie); return zombie.SubscribeZoneOrderRemoved();
        case ZombieType::ConveyorCrafter: return RelinkConveyorCrafter(station);
        case ZombieType::Porter: return RelinkPorter(station);
        case ZombieType::Gardener: return RelinkGardener(station);
        case ZombieType::Quarryman: return RelinkQuarryman(station);
        default: return;
    }
}

void ZombieLoadRepair::RelinkCrafter(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // The zombie subscribes only further down, so no event tells it the status the craft was
    // loaded with; it is handed over directly.
    zombie.CrafterHandleCraftStatusChange(craft->Status());
    station->TrySetWorker(&zombie);
    zombie.SubscribeCrafter(station);
    // Has to run before waitsToDeliver is worked out, since it may change the status read there.
    craft->TryRestoreWaitingForWorkerPickUpStatus();
    const bool waitsToDeliver = ZombieCrafterRole::CrafterDeliversResultBeforeNextCraft(station) &&
                                craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp;
    // A crafter who must first carry off the last result gets no activity, even though the craft
    // counts as started.
    if (IsStarted(craft) && !waitsToDeliver && !zombie.currentActivity) {
        const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem();
        const Ref<ZombieCraftActivity> saved = system ? system->TryGetCraftActivity(&zombie) : nullptr;
        if (saved) {
            // The saved activity is taken over rather than replaced, so its progress is kept.
            // Adding the handler does not report the present state, so the handler is also called
            // once by hand.
            zombie.currentActivity = saved;
            saved->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::CrafterOnCraftActivityStateChanged);
            zombie.CrafterOnCraftActivityStateChanged();
            zombie.UpdateAttachedWgoViewWidgets();
        } else {
            // A started craft without a saved activity gets a new one; otherwise nothing would
            // carry it on.
            ZombieCrafterRole(zombie).CrafterStartCraftActivity(false, true);
        }
    }
    zombie.CrafterUpdateWorkPointAnimation();
}

void ZombieLoadRepair::RelinkConveyorCrafter(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    zombie.ConveyorCrafterHandleCraftStatusChange(craft->Status());
    station->TrySetWorker(&zombie);
    zombie.SubscribeConveyorCrafter(station);
    if (IsStarted(craft) && !zombie.currentActivity) {
        // Conveyor activities are kept by the conveyor system, not by the saved craft system that
        // the other crafts use. A missing system is treated like a missing activity.
        const Ref<ConveyorSystem> conveyors = MainGame::Instance() ? MainGame::Instance()->conveyorSystem : nullptr;
        const Ref<ZombieCraftActivity> saved = conveyors ? conveyors->TryGetCraftActivity(&zombie) : nullptr;
        if (saved) {
            zombie.currentActivity = saved;
            saved->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged);
            zombie.ConveyorCrafterOnCraftActivityStateChanged();
            zombie.UpdateAttachedWgoViewWidgets();
        } else {
            ZombieConveyorCrafterRole(zombie).ConveyorCrafterStartCraftActivity(false);
        }
    } else if (!IsStarted(craft) && craft->HasCraftsInQueue()) {
        // Nothing is under way but crafts are queued, so the next one is tried at once instead of
        // waiting for an event.
        ZombieConveyorCrafterRole(zombie).ConveyorCrafterTryStartCurrentCraft();
    }
}

void ZombieLoadRepair::RelinkPorter(const Ref<WgoData>& station) {
    // A porter is not set as the station's worker. At the station it cannot be interacted with and
    // the station's animator shows it; on its path it can be, and layer 4 of its own animator gets
    // full weight.
    if (zombie.GetGameResInt("is_staying_at_porter_station") == 1) {
        zombie.SetIsInteractable(false);
        station->SetTriggerToAnimator("with_zombie");
        return;
    }
    zombie.SetIsInteractable(true);
    station->SetTriggerToAnimator("path_state");
    zombie.SetLayerWeightToAnimator(4, 1);
}

void ZombieLoadRepair::RelinkGardener(const Ref<WgoData>& station) {
    station->TrySetWorker(&zombie);
    zombie.SubscribeZoneOrderRemoved();
    const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem();
    // The saved state tells which kind of activity to look for: planting goes on with a craft
    // activity, gathering and waiting for the plant's end with a hit point activity. Other states
    // need none.
    if (zombie.gardenerState == ZombieGardenerState::PlantingSeeds && !zombie.currentActivity) {
        const Ref<ZombieCraftActivity> saved = system ? system->TryGetCraftActivity(&zombie) : nullptr;
        // Without its activity the saved state would never move on, so the gardener looks for an
        // order again or walks to its station.
        if (!saved) return ZombieGardenerRole(zombie).GardenerTryStartOrderExecutionOrGoToStation();
        zombie.currentActivity = saved;
        saved->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::GardenerOnCraftActivityStateChanged);
        return zombie.GardenerOnCraftActivityStateChanged();
    }
    const bool hitting = zombie.gardenerState == ZombieGardenerState::GatheringPlants ||
                         zombie.gardenerState == ZombieGardenerState::WaitingForWgoDeath;
    if (hitting && !zombie.GetZombieHPActivity()) {
        const Ref<ZombieHPActivity> saved = system ? system->TryGetHPActivity(&zombie) : nullptr;
        // As for planting, a lost activity sends the gardener back to choosing its next step.
        if (!saved) return ZombieGardenerRole(zombie).GardenerTryStartOrderExecutionOrGoToStation();
        zombie.currentActivity = saved;
        saved->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
        ZombieGardenerRole(zombie).GardenerHandleWorkStatusChange();
    }
}

void ZombieLoadRepair::RelinkQuarryman(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // The load check does not ask for a craft component here, so a quarryman may have none and is
    // then linked as worker only.
    if (craft) craft->OnStatusChanged.Add(&zombie, &ZombieWgoData::QuarrymanHandleCraftStatusChange);
    station->TrySetWorker(&zombie);
    // Compares by the order of the enum values, so moving or inserting a state changes who is
    // affected. Every state after WaitingForStorage is included.
    if (zombie.quarrymanState > ZombieQuarrymanState::WaitingForStorage) station->TryRemoveWorkerCutUnit(&zombie);
    if (zombie.quarrymanState != ZombieQuarrymanState::Mining) {
        // Outside mining the saved animation is thrown away, and PrepareAssignedZombie then plays
        // the empty state.
        zombie.curAnimState = AnimationState{};
        return;
    }
    if (!craft || !IsStarted(craft) || zombie.currentActivity) return;
    const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem();
    const Ref<ZombieCraftActivity> saved = system ? system->TryGetCraftActivity(&zombie) : nullptr;
    // Mining at a started craft with no saved activity: a new one is made so that the work goes
    // on.
    if (!saved) return ZombieQuarrymanRole(zombie).QuarrymanStartCraftActivity(false);
    zombie.currentActivity = saved;
    saved->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::QuarrymanOnCraftActivityStateChanged);
    zombie.QuarrymanOnCraftActivityStateChanged();
    zombie.UpdateAttachedWgoViewWidgets();
}

// Releasing what does not hold

void ZombieLoadRepair::DropAssignedZombieOnGround(std::string reason) {
    // The flag is set before any work, so a second call returns at once, even one that the release
    // itself sets off. It is not cleared here again.
    if (std::exchange(zombie.releasedAfterFailedLoad, true)) return;
    try {
        ReleaseFailedAssignedZombie(reason);
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: drop failed. id [{0}] type [{1}] reason [{2}] exception [{3}]", zombie.id,
                   zombie.zombieType, reason, exception.what());
        // The release stopped part way, so the steps that matter most to the station are done
        // again before the link is forgotten. The handle is used directly and may be null, which
        // the unsubscribing accepts.
        TryUnsubscribeAfterFailedLoad(zombie.attachedWgoData);
        ZombiePorterRole(zombie).TryClearPorterStationFlag();
        ZombieGardenerRole(zombie).TryReleaseGardenerStationAfterFailedLoad();
        ForgetStationAfterFailedLoad();
    }
}

void ZombieLoadRepair::ForgetStationAfterFailedLoad() {
    // These are cleared together: an id left behind could lead back to the old station or dock,
    // and a type left behind would claim a job the zombie no longer has.
    zombie.zombieType = ZombieType::Free;
    zombie.attachedWgoData = nullptr;
    zombie.attachedWgoDataUniqueId = SGuid::Empty();
    zombie.takenDockPointsParentSGuid = SGuid::Empty();
}

void ZombieLoadRepair::ReleaseFailedAssignedZombie(std::string reason) {
    // With no workstation there is nothing to release; the failure is logged and the zombie stays
    // where it is.
    if (!zombie.IsAssignedToWorkstation()) {
        Log::Error("Zombie load failed, left zombie as is. {0} reason [{1}]", zombie.DescribeForLoadLog(), reason);
        return;
    }
    Ref<WgoData> station = zombie.attachedWgoData;
    // The handle may be empty while the id is still known, so the station is looked up once more.
    // If that fails it stays null, and the steps for events and worker accept that.
    if (!station && !zombie.attachedWgoDataUniqueId.IsEmpty()) {
        try {
            station = MainGame::GetWorldData()->GetWgoData(zombie.attachedWgoDataUniqueId);
        } catch (const std::exception& exception) {
            Log::Error("Zombie load: workstation lookup failed. {0}{1}", zombie.DescribeForLoadLog(),
                       Failure(exception));
        }
    }
    Log::Error("Zombie load failed, dropping assigned zombie on the ground. {0} workstation [{1}] reason [{2}]",
               zombie.DescribeForLoadLog(), station ? station->id : std::string(), reason);
    // Events go first, so that stopping the work and clearing the worker cannot call back into a
    // zombie that is being taken apart.
    TryUnsubscribeAfterFailedLoad(station);
    TryStopWorkAfterFailedLoad();
    TryClearStationWorker(station);
    ZombieGardenerRole(zombie).TryReleaseGardenerStationAfterFailedLoad();
    TryFreeDockAfterFailedLoad();
    ZombiePorterRole(zombie).TryClearPorterStationFlag();
    TrySpillCarriedItemsAfterFailedLoad(station);
    // The result decides what becomes of the standing zombie: once its body lies there as an item
    // it must leave the scene, or it would exist twice. If the drop failed it stays, so that it is
    // not lost.
    const bool bodyDropped = TryDropZombieItem(station);
    ForgetStationAfterFailedLoad();
    if (bodyDropped) return TryMoveZombieOffScene();
    Log::Error("Zombie load: zombie was unassigned but left standing, item was not dropped. {0}",
               zombie.DescribeForLoadLog());
}

void ZombieLoadRepair::TryUnsubscribeAfterFailedLoad(const Ref<WgoData>& station) {
    try {
        const Ref<CraftComponent> craft = station ? station->GetCraftComponent() : nullptr;
        if (craft) {
            // Both kinds of subscription are removed whatever the type, since the type of a zombie
            // that failed to load says little about what was hooked up.
            zombie.UnsubscribeCrafterCraft(craft);
            zombie.UnsubscribeConveyorCrafter(craft);
        }
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to unsubscribe craft. {0}{1}", zombie.DescribeForLoadLog(), Failure(exception));
    }
    // Kept in a second try, so that a failing craft component does not leave the zone subscription
    // in place.
    try {
        if (!zombie.GetWorldZoneData()) return;
        zombie.UnsubscribeZoneOrders();
        // A crafter's own orders are withdrawn from the zone, or others would go on serving a
        // crafter who has left. A snapshot is passed, so the list may change while they are
        // cleared.
        if (zombie.zombieType == ZombieType::Crafter)
            zombie.GetWorldZoneData()->ClearOrders(zombie.crafterOrders.Snapshot());
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to unsubscribe zone. {0}{1}", zombie.DescribeForLoadLog(), Failure(exception));
    }
}

void ZombieLoadRepair::TryStopWorkAfterFailedLoad() {
    try {
        // Depends on the type the zombie was loaded with, so this has to run before
        // ForgetStationAfterFailedLoad makes it Free.
        switch (zombie.zombieType) {
            case ZombieType::Crafter: return ZombieCrafterRole(zombie).CrafterStopCraftActivity();
            case ZombieType::ConveyorCrafter:
                return ZombieConveyorCrafterRole(zombie).ConveyorCrafterStopCraftActivity();
            case ZombieType::Caretaker:
                return ReleaseExecutingOrderAfterFailedLoad(zombie.caretakerExecutingOrder, [this] {
                    ZombieCaretakerRole(zombie).CaretakerTryStopOrderExecution();
                });
            case ZombieType::Gardener:
                // A gardener may be hitting a plant or planting one; both kinds of work are
                // stopped before its order is given back.
                zombie.GardenerStopWorkActivity(SGuid::Empty(), true);
                ZombieGardenerRole(zombie).GardenerStopCraftActivity(true);
                return ReleaseExecutingOrderAfterFailedLoad(zombie.gardenerExecutingOrder, [this] {
                    ZombieGardenerRole(zombie).GardenerTryStopOrderExecution();
                });
            case ZombieType::ConveyorTransporter:
                return ReleaseExecutingOrderAfterFailedLoad(zombie.conveyorTransporterExecutingOrder, [this] {
                    ZombieConveyorTransporterRole(zombie).ConveyorTransporterTryStopOrderExecution();
                });
            default: return;
        }
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to stop work. {0}{1}", zombie.DescribeForLoadLog(), Failure(exception));
    }
}

void ZombieLoadRepair::ReleaseExecutingOrderAfterFailedLoad(SGuid& executingOrder,
                                                            const std::function<void()>& releaseOrder) {
    // With a zone the role gives the order back in its usual way. Without one only the id is
    // emptied, and since it is passed by reference, that clears the zombie's own field.
    if (!executingOrder.IsEmpty()) {
        if (zombie.GetWorldZoneData()) return releaseOrder();
        executingOrder = SGuid::Empty();
    }
    // Reached when there was no order or no zone; the role's own release did not run, so the
    // gardener's claim on the bed is dropped here.
    if (zombie.zombieType == ZombieType::Gardener)
        ZombieGardenerRole(zombie).GardenerClearBedWorkerIfMe(zombie.AttachedWgoData());
}

void ZombieLoadRepair::TryClearStationWorker(const Ref<WgoData>& station) {
    if (!station) return;
    const std::string stationId = station->UniqueId().Id();
    try {
        const Ref<IWorker> worker = station->Worker();
        // Another worker already holds the station, and clearing the slot would throw out the
        // wrong one.
        if (worker && worker.Get() != static_cast<IWorker*>(&zombie)) {
            Log::Error("Zombie load: workstation worker was left in place. {0} workstation [{1}] worker [{2}]",
                       zombie.DescribeForLoadLog(), stationId, worker->Id().Id());
            return;
        }
        try {
            station->ClearWorker();
        } catch (const std::exception& exception) {
            Log::Error("Zombie load: worker clear failed, retrying. {0} workstation [{1}] exception [{2}]",
                       zombie.DescribeForLoadLog(), stationId, exception.what());
            // One retry only: a second exception reaches the outer catch, is logged and does not
            // stop the release.
            station->ClearWorker();
        }
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to clear workstation worker. {0} workstation [{1}] exception [{2}]",
                   zombie.DescribeForLoadLog(), stationId, exception.what());
    }
}

void ZombieLoadRepair::TryFreeDockAfterFailedLoad() {
    if (zombie.takenDockPointsParentSGuid.IsEmpty()) return;
    try {
        const Ref<WgoData> parent = MainGame::GetWorldData()->GetWgoData(zombie.takenDockPointsParentSGuid);
        const Ref<WgoPartData> part = parent ? parent->MainWgoPartData() : nullptr;
        // Frees the dock only if this zombie really holds a point there, as the saved id may be
        // out of date. The id itself is emptied later, with the station link.
        if (part && part->GetOccupiedDockPointBy(zombie.UniqueId())) part->FreeOccupant(zombie.UniqueId());
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to free dock. {0}{1}", zombie.DescribeForLoadLog(), Failure(exception));
    }
}

// The record's entries

void ZombieWgoData::DropAssignedZombieOnGround(std::string reason) {
    // A new repair object is made for each call, so the mark that the drop has run is kept on the
    // zombie.
    ZombieLoadRepair(*this).DropAssignedZombieOnGround(reason);
}

}  // namespace hollowmere
