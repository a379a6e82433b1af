/*
 * Checks, once a save has been loaded, whether a zombie assigned to a workstation can still work
 * there, then either reconnects it or takes it off the station. PrepareForGame starts this: a
 * failure reason or an exception leads to DropAssignedZombieOnGround, while a zombie that passes
 * goes to RelinkAfterLoad, which picks a routine by zombieType to restore worker link,
 * subscriptions and saved activity. The release runs as a chain of steps, several of which catch
 * and log their own exceptions so that the later ones still run. Those steps read zombieType and
 * the attachment ids, so ForgetStationAfterFailedLoad may wipe them only afterwards.
 */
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
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"
#include "game/zombies/roles/ZombieConveyorTransporterRole.h"
#include "game/zombies/roles/ZombieGardenerRole.h"
#include "game/zombies/roles/ZombiePorterRole.h"
#include "game/zombies/roles/ZombieQuarrymanRole.h"

namespace hollowmere {

namespace {

std::string Failure(const std::exception& exception) { return Format(" exception [{0}]", exception.what()); }

// Null while there is no MainGame instance, so callers treat a missing save as an ordinary case.
Ref<GameSave> Save() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->GetGameSave() : Ref<GameSave>();
}

// Needs a non-null craft. A craft without a current element counts as not started.
bool IsStarted(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    return current && current->IsStarted();
}

}  // namespace

std::string ZombieWgoData::DescribeForLoadLog() const {
    return Format("id [{0}] uid [{1}] type [{2}] attached [{3}]", id, uniqueId.Id(), zombieType,
                  attachedWgoDataUniqueId.Id());
}

// Compares addresses first and ids second, so another object carrying the same uniqueId still
// counts as this zombie. A null worker, or an exception while reading its id, counts as somebody
// else.
bool ZombieWgoData::IsThisZombieWorker(const Ref<IWorker>& worker) const {
    if (!worker) return false;
    try {
        return worker.Get() == static_cast<const IWorker*>(this) || worker->Id() == uniqueId;
    } catch (const std::exception&) {
        return false;
    }
}

// Preparing

void ZombieWgoData::PrepareForGame() {
    WgoData::PrepareForGame();
    // While isConstructing is set only the base preparation runs; the assignment is neither
    // checked nor relinked.
    if (isConstructing) return;
    try {
        PrepareAssignedZombie();
    } catch (const std::exception& exception) {
        // The exception may come from the middle of relinking, with the worker link or some
        // handlers already in place, so the release has to cope with a half-linked zombie as well
        // as an unlinked one.
        DropAssignedZombieOnGround(Format("exception during PrepareForGame: {0}", exception.what()));
    }
}

void ZombieWgoData::PrepareAssignedZombie() {
    SyncTalentLevelUpsFromBalance();
    // A gardener is spared because RelinkGardener decides from gardenerState what it resumes.
    if (zombieType != ZombieType::Gardener) GardenerStopWorkActivity(SGuid::Empty(), true);
    const Ref<WgoData> station = AttachedWgoData();
    // With no station there is nothing to relink. A zombie that is not assigned simply returns
    // here; one that still counts as assigned is dropped, because its station cannot be resolved.
    if (!station) {
        const Ref<GameSave> save = Save();
        const bool isBaseFighter = zombieType == ZombieType::Fighter && save && save->militaryBaseData &&
                                   save->militaryBaseData->ContainsFighter(this, false);
        if (isBaseFighter) SetIsInteractable(true);
        if (IsAssignedToWorkstation()) DropAssignedZombieOnGround("attached workstation was not found");
        return;
    }
    std::string reason;
    // Has to come before relinking: RelinkCrafter and RelinkConveyorCrafter use the craft
    // component without a null test and rely on this check having refused a station that lacks
    // one.
    if (TryGetAssignedZombieLoadFailure(reason)) return DropAssignedZombieOnGround(reason);
    RelinkAfterLoad(station);
    // Comes last because relinking can change curAnimState; RelinkQuarryman, for one, resets it
    // for a quarryman that is not mining.
    OnAnimationStateChanged(curAnimState, false);
}

// Adds the station's own zone to the message, so the log shows whether the station lacks a zone
// too or just the zombie does.
std::string ZombieWgoData::DescribeMissingZone(const Ref<WgoData>& station) const {
    std::string stationZone;
    try {
        const Ref<WorldZoneData> zone = station->GetWorldZoneData();
        stationZone = zone ? zone->id : std::string("null");
    } catch (const std::exception& exception) {
        // The lookup's exception becomes part of the text, so it does not replace the failure
        // being described.
        stationZone = Format("{0}: {1}", typeid(exception).name(), exception.what());
    }
    return Format("world zone is null, workstation [{0}] workstation zone [{1}]", station->UniqueId().Id(),
                  stationZone);
}

// Returns true and fills reason when the role lacks something it cannot work without. The station
// must resolve, which the caller has tested. For example, a Crafter needs both a craft component
// and a zone, a Caretaker needs just the zone, and a Porter or Quarryman passes with neither.
bool ZombieWgoData::TryGetAssignedZombieLoadFailure(std::string& reason) {
    const Ref<WgoData> station = AttachedWgoData();
    const std::string stationId = station->UniqueId().Id();
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    const bool needsCraft = zombieType == ZombieType::Crafter || zombieType == ZombieType::ConveyorCrafter;
    if (needsCraft && !craft) {
        reason = Format("craft component is null, workstation [{0}]", stationId);
        return true;
    }
    const bool needsZone = zombieType == ZombieType::Crafter || zombieType == ZombieType::Caretaker ||
                           zombieType == ZombieType::Gardener || zombieType == ZombieType::ConveyorTransporter;
    if (needsZone && !GetWorldZoneData()) {
        reason = DescribeMissingZone(station);
        return true;
    }
    // Past this point the type is ConveyorCrafter, for which the needsCraft test has already shown
    // craft to be non-null.
    if (zombieType != ZombieType::ConveyorCrafter) return false;
    const Ref<ICraftable> craftable = craft->CraftableObject();
    if (!craftable) {
        reason = Format("craftable object is null, workstation [{0}]", stationId);
    } else if (!craftable->CraftableObjectCraftInventory()) {
        reason = Format("craft inventory is null, workstation [{0}]", stationId);
    }
    // The verdict is read off reason, so the string passed in must start empty; leftover text
    // would count as a failure.
    return !reason.empty();
}

// Relinking what holds

void ZombieWgoData::RelinkAfterLoad(const Ref<WgoData>& station) {
    switch (zombieType) {
        case ZombieType::Crafter: return RelinkCrafter(station);
        case ZombieType::Caretaker:
        // These two get their worker link and zone subscription back, but no saved activity is
        // looked up for them here.
        case ZombieType::ConveyorTransporter: station->TrySetWorker(this); return SubscribeZoneOrderRemoved();
        case ZombieType::ConveyorCrafter: return RelinkConveyorCrafter(station);
        case ZombieType::Porter: return RelinkPorter(station);
        case ZombieType::Gardener: return RelinkGardener(station);
        case ZombieType::Quarryman: return RelinkQuarryman(station);
        default: return;
    }
}

// Null without a save. The relink methods then carry on as if no activity had been stored for the
// zombie.
Ref<CraftSystemData> ZombieWgoData::SavedCraftSystem() {
    const Ref<GameSave> save = Save();
    return save ? save->craftSystemData : nullptr;
}

// Takes up the stored activity if there is one and starts a new one otherwise. Relies on the load
// check for a non-null craft component.
void ZombieWgoData::RelinkCrafter(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // Hands the present status to the handler directly, so the zombie does not depend on a later
    // status change to fall in line with the craft.
    CrafterHandleCraftStatusChange(craft->Status());
    station->TrySetWorker(this);
    SubscribeCrafter(station);
    // Must run before the status is read below, as it can change the very status that decides
    // whether work resumes.
    craft->TryRestoreWaitingForWorkerPickUpStatus();
    // A crafter that still has a finished result to deliver must not resume work, even if the
    // current element counts as started.
    const bool waitsToDeliver = CrafterDeliversResultBeforeNextCraft(station) &&
                                craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp;
    if (IsStarted(craft) && !waitsToDeliver && !currentActivity) {
        const Ref<CraftSystemData> system = SavedCraftSystem();
        const Ref<ZombieCraftActivity> saved = system ? system->TryGetCraftActivity(this) : nullptr;
        if (saved) {
            currentActivity = saved;
            saved->OnActiveStateChanged.Add(this, &ZombieWgoData::CrafterOnCraftActivityStateChanged);
            // Called once by hand after subscribing, so the zombie adopts the state the activity
            // is already in instead of waiting for its next change.
            CrafterOnCraftActivityStateChanged();
            UpdateAttachedWgoViewWidgets();
        } else {
            CrafterStartCraftActivity(false, true);
        }
    }
    CrafterUpdateWorkPointAnimation();
}

// Follows the crafter's pattern with two differences: the stored activity comes from the conveyor
// system rather than from the save's craft data, and an idle station with queued crafts is set
// going.
void ZombieWgoData::RelinkConveyorCrafter(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    ConveyorCrafterHandleCraftStatusChange(craft->Status());
    station->TrySetWorker(this);
    SubscribeConveyorCrafter(station);
    if (IsStarted(craft) && !currentActivity) {
        const Ref<ConveyorSystem> conveyors = MainGame::Instance() ? MainGame::Instance()->conveyorSystem : nullptr;
        const Ref<ZombieCraftActivity> saved = conveyors ? conveyors->TryGetCraftActivity(this) : nullptr;
        if (saved) {
            currentActivity = saved;
            saved->OnActiveStateChanged.Add(this, &ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged);
            ConveyorCrafterOnCraftActivityStateChanged();
            UpdateAttachedWgoViewWidgets();
        } else {
            ConveyorCrafterStartCraftActivity(false);
        }
    } else if (!IsStarted(craft) && craft->HasCraftsInQueue()) {
        // Reached when nothing is started but crafts are queued. A started craft whose activity is
        // already set falls through both branches untouched.
        ConveyorCrafterTryStartCurrentCraft();
    }
}

// Restores just the interactable flag and the animator; no worker link or activity is involved. A
// resource value of 1 means the zombie stays at the station and cannot be interacted with, and any
// other value, 0 included, takes the path branch.
void ZombieWgoData::RelinkPorter(const Ref<WgoData>& station) {
    if (GetGameResInt("is_staying_at_porter_station") == 1) {
        SetIsInteractable(false);
        station->SetTriggerToAnimator("with_zombie");
        return;
    }
    SetIsInteractable(true);
    station->SetTriggerToAnimator("path_state");
    SetLayerWeightToAnimator(4, 1);
}

// What is resumed depends on gardenerState: planting looks for a stored craft activity, while
// gathering plants or waiting for a death looks for a stored HP activity. If none was stored, the
// gardener tries to start its order again or goes to the station. In other states the worker link
// and zone subscription are all that is restored.
void ZombieWgoData::RelinkGardener(const Ref<WgoData>& station) {
    station->TrySetWorker(this);
    SubscribeZoneOrderRemoved();
    const Ref<CraftSystemData> system = SavedCraftSystem();
    if (gardenerState == ZombieGardenerState::PlantingSeeds && !currentActivity) {
        const Ref<ZombieCraftActivity> saved = system ? system->TryGetCraftActivity(this) : nullptr;
        if (!saved) return ZombieGardenerRole(*this).GardenerTryStartOrderExecutionOrGoToStation();
        currentActivity = saved;
        saved->OnActiveStateChanged.Add(this, &ZombieWgoData::GardenerOnCraftActivityStateChanged);
        return GardenerOnCraftActivityStateChanged();
    }
    const bool hitting = gardenerState == ZombieGardenerState::GatheringPlants ||
                         gardenerState == ZombieGardenerState::WaitingForWgoDeath;
    if (hitting && !GetZombieHPActivity()) {
        const Ref<ZombieHPActivity> saved = system ? system->TryGetHPActivity(this) : nullptr;
        if (!saved) return ZombieGardenerRole(*this).GardenerTryStartOrderExecutionOrGoToStation();
        currentActivity = saved;
        saved->OnActiveStateChanged.Add(this, &ZombieWgoData::GardenerOnWorkActivityStateChanged);
        ZombieGardenerRole(*this).GardenerHandleWorkStatusChange();
    }
}

void ZombieWgoData::RelinkQuarryman(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // The load check does not demand a craft component from a quarryman, so craft can be null in
    // this method and needs testing before use.
    if (craft) craft->OnStatusChanged.Add(this, &ZombieWgoData::QuarrymanHandleCraftStatusChange);
    station->TrySetWorker(this);
    // Depends on the declaration order of ZombieQuarrymanState: a state declared after
    // WaitingForStorage loses its worker cut unit here, so inserting or moving enumerators changes
    // the outcome.
    if (quarrymanState > ZombieQuarrymanState::WaitingForStorage) station->TryRemoveWorkerCutUnit(this);
    if (quarrymanState != ZombieQuarrymanState::Mining) {
        // Without mining there is no activity to resume, so the loaded pose is replaced by a
        // default one, which PrepareAssignedZombie then applies.
        curAnimState = AnimationState{};
        return;
    }
    // If a craft exists but is not started and the hands are empty, QuarrymanUpdateBehaviour
    // begins mining later, when its retry timer has run out.
    if (!craft || !IsStarted(craft) || currentActivity) return;
    const Ref<CraftSystemData> system = SavedCraftSystem();
    const Ref<ZombieCraftActivity> saved = system ? system->TryGetCraftActivity(this) : nullptr;
    if (!saved) return ZombieQuarrymanRole(*this).QuarrymanStartCraftActivity(false);
    currentActivity = saved;
    saved->OnActiveStateChanged.Add(this, &ZombieWgoData::QuarrymanOnCraftActivityStateChanged);
    QuarrymanOnCraftActivityStateChanged();
    UpdateAttachedWgoViewWidgets();
}

// Releasing what does not hold

void ZombieWgoData::DropAssignedZombieOnGround(std::string reason) {
    // The flag is set before any work is done, so a second call, even one made while the first is
    // still running, returns at once.
    if (std::exchange(releasedAfterFailedLoad, true)) return;
    try {
        ReleaseFailedAssignedZombie(reason);
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: drop failed. id [{0}] type [{1}] reason [{2}] exception [{3}]", id, zombieType, reason,
                   exception.what());
        // Reached when the ordered release threw past the handlers of its own steps. What must not
        // survive is still undone: subscriptions, the porter flag, the gardener's hold on the
        // station and the assignment itself. This branch does not drop the body.
        TryUnsubscribeAfterFailedLoad(attachedWgoData);
        ZombiePorterRole(*this).TryClearPorterStationFlag();
        ZombieGardenerRole(*this).TryReleaseGardenerStationAfterFailedLoad();
        ForgetStationAfterFailedLoad();
    }
}

// Overwrites the fields without any call to the station or the dock. The worker link and the dock
// place must therefore be released beforehand, while the ids still lead to them.
void ZombieWgoData::ForgetStationAfterFailedLoad() {
    zombieType = ZombieType::Free;
    attachedWgoData = nullptr;
    attachedWgoDataUniqueId = SGuid::Empty();
    takenDockPointsParentSGuid = SGuid::Empty();
}

void ZombieWgoData::ReleaseFailedAssignedZombie(std::string reason) {
    // An unassigned zombie has nothing to release, so it is logged and keeps its type and place.
    if (!IsAssignedToWorkstation()) {
        Log::Error("Zombie load failed, left zombie as is. {0} reason [{1}]", DescribeForLoadLog(), reason);
        return;
    }
    Ref<WgoData> station = attachedWgoData;
    // The world is asked by id only when the direct reference is missing. If that lookup throws,
    // station stays null and the release goes on without it.
    if (!station && !attachedWgoDataUniqueId.IsEmpty()) {
        try {
            station = MainGame::GetWorldData()->GetWgoData(attachedWgoDataUniqueId);
        } catch (const std::exception& exception) {
            Log::Error("Zombie load: workstation lookup failed. {0}{1}", DescribeForLoadLog(), Failure(exception));
        }
    }
    Log::Error("Zombie load failed, dropping assigned zombie on the ground. {0} workstation [{1}] reason [{2}]",
               DescribeForLoadLog(), station ? station->id : std::string(), reason);
    // Handlers come off before work is stopped and the worker cleared, so that events raised by
    // those steps no longer reach this zombie through them.
    TryUnsubscribeAfterFailedLoad(station);
    TryStopWorkAfterFailedLoad();
    TryClearStationWorker(station);
    ZombieGardenerRole(*this).TryReleaseGardenerStationAfterFailedLoad();
    TryFreeDockAfterFailedLoad();
    ZombiePorterRole(*this).TryClearPorterStationFlag();
    TrySpillCarriedItemsAfterFailedLoad(station);
    // The result is kept because the station must be forgotten either way, whereas moving the
    // zombie off the scene is right only once its body has been dropped. Otherwise it would vanish
    // with nothing left in its place.
    const bool bodyDropped = TryDropZombieItem(station);
    ForgetStationAfterFailedLoad();
    if (bodyDropped) return TryMoveZombieOffScene();
    Log::Error("Zombie load: zombie was unassigned but left standing, item was not dropped. {0}", DescribeForLoadLog());
}

// Craft and zone have separate try blocks, so a failure while leaving the craft does not keep the
// zone's orders from being cleaned up.
void ZombieWgoData::TryUnsubscribeAfterFailedLoad(const Ref<WgoData>& station) {
    try {
        const Ref<CraftComponent> craft = station ? station->GetCraftComponent() : nullptr;
        if (craft) {
            UnsubscribeCrafterCraft(craft);
            UnsubscribeConveyorCrafter(craft);
        }
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to unsubscribe craft. {0}{1}", DescribeForLoadLog(), Failure(exception));
    }
    try {
        if (!GetWorldZoneData()) return;
        UnsubscribeZoneOrders();
        // Needs the old role, so zombieType must not have been reset to Free yet.
        if (zombieType == ZombieType::Crafter) GetWorldZoneData()->ClearOrders(crafterOrders.Snapshot());
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to unsubscribe zone. {0}{1}", DescribeForLoadLog(), Failure(exception));
    }
}

void ZombieWgoData::TryStopWorkAfterFailedLoad() {
    try {
        switch (zombieType) {
            case ZombieType::Crafter: return CrafterStopCraftActivity();
            case ZombieType::ConveyorCrafter: return ConveyorCrafterStopCraftActivity();
            case ZombieType::Caretaker:
                return ReleaseExecutingOrderAfterFailedLoad(
                    caretakerExecutingOrder, [this] { ZombieCaretakerRole(*this).CaretakerTryStopOrderExecution(); });
            case ZombieType::Gardener:
                // A gardener plants through a craft activity and gathers through a work activity,
                // so both are stopped before its order is released.
                GardenerStopWorkActivity(SGuid::Empty(), true);
                ZombieGardenerRole(*this).GardenerStopCraftActivity(true);
                return ReleaseExecutingOrderAfterFailedLoad(
                    gardenerExecutingOrder, [this] { ZombieGardenerRole(*this).GardenerTryStopOrderExecution(); });
            case ZombieType::ConveyorTransporter:
                return ReleaseExecutingOrderAfterFailedLoad(conveyorTransporterExecutingOrder, [this] {
                    ZombieConveyorTransporterRole(*this).ConveyorTransporterTryStopOrderExecution();
                });
            default: return;
        }
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to stop work. {0}{1}", DescribeForLoadLog(), Failure(exception));
    }
}

// Takes the role's own order field by reference. A set id with a zone runs releaseOrder and
// returns; a set id without a zone is merely emptied, and an empty id skips both. The gardener's
// bed is therefore cleared at the end only when releaseOrder did not run.
void ZombieWgoData::ReleaseExecutingOrderAfterFailedLoad(SGuid& executingOrder,
                                                         const std::function<void()>& releaseOrder) {
    if (!executingOrder.IsEmpty()) {
        if (GetWorldZoneData()) return releaseOrder();
        executingOrder = SGuid::Empty();
    }
    if (zombieType == ZombieType::Gardener) ZombieGardenerRole(*this).GardenerClearBedWorkerIfMe(AttachedWgoData());
}

void ZombieWgoData::TryClearStationWorker(const Ref<WgoData>& station) {
    if (!station) return;
    const std::string stationId = station->UniqueId().Id();
    try {
        const Ref<IWorker> worker = station->Worker();
        // A station that has another worker by now must keep it. A null worker does not stop here
        // but goes on to ClearWorker.
        if (worker && worker.Get() != static_cast<IWorker*>(this)) {
            Log::Error("Zombie load: workstation worker was left in place. {0} workstation [{1}] worker [{2}]",
                       DescribeForLoadLog(), stationId, worker->Id().Id());
            return;
        }
        try {
            station->ClearWorker();
        } catch (const std::exception& exception) {
            Log::Error("Zombie load: worker clear failed, retrying. {0} workstation [{1}] exception [{2}]",
                       DescribeForLoadLog(), stationId, exception.what());
            // The one retry. If it throws as well, the outer handler logs it and the release
            // continues.
            station->ClearWorker();
        }
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to clear workstation worker. {0} workstation [{1}] exception [{2}]",
                   DescribeForLoadLog(), stationId, exception.what());
    }
}

// Finds the dock through takenDockPointsParentSGuid rather than through the station, so the place
// can be freed even when the station was not found.
void ZombieWgoData::TryFreeDockAfterFailedLoad() {
    if (takenDockPointsParentSGuid.IsEmpty()) return;
    try {
        const Ref<WgoData> parent = MainGame::GetWorldData()->GetWgoData(takenDockPointsParentSGuid);
        const Ref<WgoPartData> part = parent ? parent->MainWgoPartData() : nullptr;
        if (part && part->GetOccupiedDockPointBy(uniqueId)) part->FreeOccupant(uniqueId);
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to free dock. {0}{1}", DescribeForLoadLog(), Failure(exception));
    }
}

}  // namespace hollowmere
