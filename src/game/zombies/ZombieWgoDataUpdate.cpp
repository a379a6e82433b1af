/*
 * Runs a zombie according to its zombieType: the tick, the end of a path, order events, and
 * stopping and restarting around the move of a building. Role work goes to a temporary role object
 * made from this zombie, so what must last, such as states and target ids, sits in the zombie's
 * own fields. For a lifted building there are methods to pause the zombies on it and to park those
 * walking to it in WaitingForStationMove; for a placed one, to put them at their dock, send them
 * off again, or give walkers whose target moved a new path.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/building/BuildMoveHelper.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/gameflow/GameScene.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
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

constexpr std::string_view STAYING_AT_PORTER_STATION = "is_staying_at_porter_station";
constexpr std::string_view PORTER_STATION_POINT = "zombie_porter_station_gd_point";

using Completion = MovementComponent::CompletionState;

bool IsWalkingRole(ZombieType type) {
    return type == ZombieType::Caretaker || type == ZombieType::Porter || type == ZombieType::Gardener ||
           type == ZombieType::ConveyorTransporter;
}

}  // namespace

// The shared tick

// The type is read again before each role, so that a role which hands the zombie on runs the next one at once.
void ZombieWgoData::CustomUpdate(float deltaTime) {
    if (BuildMoveHelper::IsLifted(uniqueId)) return;
    // The order of the tests matters: a caretaker that turns gardener acts again in this same
    // tick, while a gardener that turns caretaker waits for the next. Types not tested here, such
    // as the crafter, do nothing per tick.
    if (zombieType == ZombieType::Caretaker) ZombieCaretakerRole(*this).CaretakerUpdateBehaviour(deltaTime);
    if (zombieType == ZombieType::Gardener) ZombieGardenerRole(*this).GardenerUpdateBehaviour(deltaTime);
    if (zombieType == ZombieType::ConveyorTransporter)
        ZombieConveyorTransporterRole(*this).ConveyorTransporterUpdateBehaviour(deltaTime);
    if (zombieType == ZombieType::Quarryman) ZombieQuarrymanRole(*this).QuarrymanUpdateBehaviour(deltaTime);
}

void ZombieWgoData::OnPathComplete(Ref<MovementComponent> component) {
    // Read before any handler runs, because a handler may start a new path and the branches below
    // must judge the one that ended.
    const Completion completion = component->Completion();
    switch (zombieType) {
        case ZombieType::Free:
        case ZombieType::Crafter:
        case ZombieType::ConveyorCrafter:
        case ZombieType::Worker:
        case ZombieType::Fighter: return WgoData::OnPathComplete(component);
        case ZombieType::Porter: return ZombiePorterRole(*this).PorterOnPathComplete(component);
        case ZombieType::Caretaker:
            caretakerCurrentMovementTargetUniqueId = SGuid::Empty();
            WgoData::OnPathComplete(component);
            // A caretaker waiting for others at an inventory ignores how its path ended once the
            // base handler has run, so it keeps its waiting state.
            if (caretakerState == ZombieCaretakerState::WaitingOtherCaretakersOnInventory) return;
            if (completion == Completion::Success) return ZombieCaretakerRole(*this).CaretakerOnPathSuccess();
            // A canceled path is neither arrival nor failure: no state changes and no retry delay
            // starts here, which leaves the next step to whatever canceled it.
            if (completion == Completion::Canceled) return;
            return ZombieCaretakerRole(*this).CaretakerFailPath();
        case ZombieType::Gardener:
            gardenerCurrentMovementTargetUniqueId = SGuid::Empty();
            WgoData::OnPathComplete(component);
            if (completion == Completion::Success) return ZombieGardenerRole(*this).GardenerOnPathSuccess();
            if (completion == Completion::Canceled) return;
            gardenerTimeForCheckFailedPathAgain = FAILED_PATH_RETRY_DELAY;
            return SetGardenerState(ZombieGardenerState::FailedToFindPath);
        case ZombieType::ConveyorTransporter:
            conveyorTransporterCurrentMovementTargetUniqueId = SGuid::Empty();
            WgoData::OnPathComplete(component);
            if (completion == Completion::Success)
                return ZombieConveyorTransporterRole(*this).ConveyorTransporterOnPathSuccess();
            if (completion == Completion::Canceled) return;
            conveyorTransporterTimeForCheckFailedPathAgain = FAILED_PATH_RETRY_DELAY;
            return SetConveyorTransporterState(ZombieConveyorTransporterState::FailedToFindPath);
        case ZombieType::Quarryman:
            // Emptied before the outcome is handled. QuarrymanTryMoveToCurrentTarget returns at
            // once while this id equals the wanted target, so without this a second try for the
            // same target would never start.
            quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
            WgoData::OnPathComplete(component);
            if (completion == Completion::Success) return ZombieQuarrymanRole(*this).QuarrymanOnPathSuccess();
            if (completion == Completion::Canceled) return;
            quarrymanTimeForCheckFailedPathAgain = QUARRYMAN_RETRY_DELAY;
            return SetQuarrymanState(ZombieQuarrymanState::FailedToFindPath);
    }
    throw ArgumentOutOfRangeException(Format("zombieType {0}", static_cast<int>(zombieType)));
}

// Keeps the state being left, so going from GoToStation to FailedToFindPath leaves GoToStation as
// the previous one; setting the same state twice makes both equal. The event raised is
// OnCaretakerStateChanged for this role too, after both fields are in place.
void ZombieWgoData::SetConveyorTransporterState(ZombieConveyorTransporterState state) {
    conveyorTransporterPreviousState = conveyorTransporterState;
    conveyorTransporterState = state;
    OnCaretakerStateChanged();
}

void ZombieWgoData::OnOrderAdded(Ref<OrderBase> order) {
    if (zombieType == ZombieType::Crafter) ZombieCrafterRole(*this).CrafterOnOrderAdded(std::move(order));
}

void ZombieWgoData::OnOrderRemoved(Ref<OrderBase> order) {
    switch (zombieType) {
        case ZombieType::Crafter: return ZombieCrafterRole(*this).CrafterOnOrderRemoved(std::move(order));
        case ZombieType::Caretaker: return ZombieCaretakerRole(*this).CaretakerOnOrderRemoved(std::move(order));
        case ZombieType::Gardener: return ZombieGardenerRole(*this).GardenerOnOrderRemoved(std::move(order));
        case ZombieType::ConveyorTransporter:
            return ZombieConveyorTransporterRole(*this).ConveyorTransporterOnOrderRemoved(std::move(order));
        default: return;
    }
}

void ZombieWgoData::ReleaseOrderForMove(Ref<OrderBase> order) {
    if (order) OnOrderRemoved(std::move(order));
}

// Lifting a station

bool ZombieWgoData::ShouldMoveWithHost(const Ref<WgoData>& host) const {
    if (!host || host != AttachedWgoData()) return false;
    switch (zombieType) {
        case ZombieType::Crafter: return !IsDeliveryCrafterOffStation();
        case ZombieType::Caretaker: return caretakerState == ZombieCaretakerState::OnStation;
        case ZombieType::ConveyorCrafter:
        case ZombieType::Worker: return true;
        case ZombieType::Porter: return GetGameResInt(STAYING_AT_PORTER_STATION) == 1;
        case ZombieType::Gardener: return gardenerState == ZombieGardenerState::OnStation;
        case ZombieType::ConveyorTransporter:
            return conveyorTransporterState == ZombieConveyorTransporterState::OnStation;
        default: return false;
    }
}

// ResumeAfterMove is the counterpart: its TryAddWorkerCutUnit answers the TryRemoveWorkerCutUnit
// here, and it gets crafting going again. A null host skips only the last step.
void ZombieWgoData::PauseForMove(const Ref<WgoData>& host) {
    GetMovementComponent()->ForceStop();
    if (zombieType == ZombieType::ConveyorCrafter) ZombieConveyorCrafterRole(*this).ConveyorCrafterStopCraftActivity();
    if (zombieType == ZombieType::Crafter) ZombieCrafterRole(*this).CrafterStopCraftActivity();
    if (host) host->TryRemoveWorkerCutUnit(this);
}

void ZombieWgoData::WaitForLiftedStation() {
    const auto wait = [this] {
        GetMovementComponent()->ForceStop();
        SetCustomAnimationState(AnimationState{});
    };
    if (zombieType == ZombieType::Caretaker && caretakerState == ZombieCaretakerState::GoToStation &&
        BuildMoveHelper::IsLifted(attachedWgoDataUniqueId)) {
        wait();
        // The state is set after the stop, so nothing the stop sets off can overwrite it.
        // ResumeGoToStationAfterStationPlaced looks for this very state to send the zombie on.
        SetCaretakerState(ZombieCaretakerState::WaitingForStationMove);
    } else if (zombieType == ZombieType::ConveyorTransporter &&
               conveyorTransporterState == ZombieConveyorTransporterState::GoToStation &&
               BuildMoveHelper::IsLifted(attachedWgoDataUniqueId)) {
        wait();
        SetConveyorTransporterState(ZombieConveyorTransporterState::WaitingForStationMove);
    } else if (zombieType == ZombieType::Gardener && gardenerState == ZombieGardenerState::GoToStation &&
               BuildMoveHelper::IsLifted(gardenerStation)) {
        wait();
        SetGardenerState(ZombieGardenerState::WaitingForStationMove);
    }
}

// Placing it again

void ZombieWgoData::ResumeAfterMove(Ref<WgoData> host, int dockIndex) {
    if (!host) return;
    // Where results are delivered before the next craft, the zombie goes only to its dock;
    // otherwise SnapToMovedHost may use the station's point first.
    if (ZombieCrafterRole::CrafterDeliversResultBeforeNextCraft(host)) {
        SnapDockAfterMove(host, dockIndex);
    } else {
        SnapToMovedHost(host, dockIndex);
    }
    host->TryAddWorkerCutUnit(this);
    if (zombieType == ZombieType::ConveyorCrafter)
        return ZombieConveyorCrafterRole(*this).ConveyorCrafterTryStartCurrentCraft();
    if (zombieType != ZombieType::Crafter) return;
    const Ref<CraftComponent> craft = host->GetCraftComponent();
    // Idle means no craft has started, none waits for a worker's pick-up and none is held just
    // before its finish. Only then is an order or a start tried; a craft already under way gets
    // its activity back instead, so it isn't begun twice. Without a craft component idle is false.
    const bool idle = craft && !craft->IsStarted() && craft->Status() != CraftComponentStatus::WaitingForWorkerPickUp &&
                      !craft->IsPreFinishHeld();
    if (idle) {
        ZombieCrafterRole(*this).CrafterTryPlaceOrderForCurrentCraftOrStartIt();
    } else {
        ZombieCrafterRole(*this).CrafterStartCraftActivity(false, false);
    }
}

void ZombieWgoData::FreeDocksOn(const Ref<WgoData>& host) {
    if (const Ref<WgoPartData> part = host->MainWgoPartData()) part->FreeOccupant(uniqueId);
}

void ZombieWgoData::SnapDockAfterMove(Ref<WgoData> host, int dockIndex) {
    if (!host) return;
    FreeDocksOn(host);
    OccupyMovedDock(host, dockIndex);
}

void ZombieWgoData::SnapToMovedHost(Ref<WgoData> host, int dockIndex) {
    FreeDocksOn(host);
    if (IsWalkingRole(zombieType)) {
        // Such a point gives place and facing together and no dock is taken; a host without one
        // falls back to the dock.
        if (const Ref<GDPointData> point = host->GetGDPointData(PORTER_STATION_POINT)) {
            SetPosition(point->Position());
            SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(point->GetDirection()));
            return;
        }
    }
    OccupyMovedDock(host, dockIndex);
}

void ZombieWgoData::OccupyMovedDock(Ref<WgoData> host, int dockIndex) {
    const Ref<WgoPartData> part = host->MainWgoPartData();
    const Ref<DockPointData> dock = dockIndex >= 0 && part ? part->GetDockPointByIndex(dockIndex) : nullptr;
    // A negative index, a host without that dock or a dock without baked data puts the zombie at
    // the host's position with its facing unchanged.
    if (!dock || !dock->BakedData()) return SetPosition(host->Position());

    host->OccupyDockPoint(dock, host->UniqueId());
    SetPosition(host->GetDockPointDataWorldPosition(dock));
    Weak<DockPoint> viewDock;
    // viewDock is filled only when the part is mirrored and the scene has the dock active, so each
    // use of it must stay behind this flag. The dock's place in the scene then replaces the one
    // worked out from data.
    const bool mirrored = host->IsCurrentWgoPartMirrored() && TryGetActiveDockPoint(host, dockIndex, viewDock);
    if (mirrored) SetPosition(viewDock->GetTransform()->Position());
    if (ZombieCrafterRole::CrafterDeliversResultBeforeNextCraft(host)) return;
    Direction facing = host->GetDockPointDataDirection(dock);
    // A negative x scale in the world means the scene object is flipped, so its own direction
    // counts instead of the data's.
    if (mirrored && viewDock->GetTransform()->WorldScale().x < 0) facing = viewDock->GetDirection();
    SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

bool ZombieWgoData::TryGetActiveDockPoint(const Ref<WgoData>& host, int dockIndex, Weak<DockPoint>& dockPoint) {
    dockPoint = {};
    if (!host || dockIndex < 0) return false;
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(host->UniqueId());
    const List<Weak<DockPoint>>* docks = view ? view->DockPoints() : nullptr;
    if (!docks) return false;
    int activeIndex = 0;
    for (const Weak<DockPoint>& candidate : *docks) {
        if (!candidate || !candidate->GetSceneObject()->IsActiveInHierarchy()) continue;
        // The index counts only live, active docks: with the first of three inactive, dockIndex 1
        // gives the third. The counter must therefore rise after the skip above, not with the
        // loop.
        if (activeIndex++ == dockIndex) {
            dockPoint = candidate;
            return true;
        }
    }
    return false;
}

// Sends on just the zombies that WaitForLiftedStation parked. In each case the path id is emptied,
// the station made the target again if its id is known, and the state put back before the move is
// asked for, since the move may act on that state.
void ZombieWgoData::ResumeGoToStationAfterStationPlaced() {
    if (zombieType == ZombieType::Caretaker && caretakerState == ZombieCaretakerState::WaitingForStationMove) {
        caretakerCurrentMovementTargetUniqueId = SGuid::Empty();
        if (!attachedWgoDataUniqueId.IsEmpty()) caretakerCurrentTargetUniqueId = attachedWgoDataUniqueId;
        SetCaretakerState(ZombieCaretakerState::GoToStation);
        ZombieCaretakerRole(*this).CaretakerTryMoveToCurrentTarget();
    } else if (zombieType == ZombieType::ConveyorTransporter &&
               conveyorTransporterState == ZombieConveyorTransporterState::WaitingForStationMove) {
        conveyorTransporterCurrentMovementTargetUniqueId = SGuid::Empty();
        if (!attachedWgoDataUniqueId.IsEmpty()) conveyorTransporterCurrentTargetUniqueId = attachedWgoDataUniqueId;
        SetConveyorTransporterState(ZombieConveyorTransporterState::GoToStation);
        ZombieConveyorTransporterRole(*this).ConveyorTransporterTryMoveToCurrentTarget();
    } else if (zombieType == ZombieType::Gardener && gardenerState == ZombieGardenerState::WaitingForStationMove) {
        gardenerCurrentMovementTargetUniqueId = SGuid::Empty();
        if (!gardenerStation.IsEmpty()) gardenerCurrentTargetUniqueId = gardenerStation;
        SetGardenerState(ZombieGardenerState::GoToStation);
        ZombieGardenerRole(*this).GardenerTryMoveToCurrentTarget();
    }
}

void ZombieWgoData::RepathAfterMove(const OrderedSet<SGuid>& movedIds) {
    if (movedIds.IsEmpty() || BuildMoveHelper::IsLifted(uniqueId)) return;
    // Either id counts, because a zombie may want a target for which no path is running, as after
    // a failed start.
    const auto headsFor = [&](const SGuid& target, const SGuid& movementTarget) {
        return movedIds.Contains(target) || movedIds.Contains(movementTarget);
    };
    // Empties the role's own field through the reference. For the quarryman, leaving it set would
    // make the following move call return early, with no new path to the moved building.
    const auto stopWalk = [&](SGuid& movementTarget) {
        movementTarget = SGuid::Empty();
        GetMovementComponent()->ForceStop();
    };
    switch (zombieType) {
        case ZombieType::Caretaker:
            if (caretakerState != ZombieCaretakerState::OnStation &&
                headsFor(caretakerCurrentTargetUniqueId, caretakerCurrentMovementTargetUniqueId)) {
                stopWalk(caretakerCurrentMovementTargetUniqueId);
                ZombieCaretakerRole(*this).CaretakerTryMoveToCurrentTarget();
            }
            return;
        case ZombieType::Gardener:
            if (gardenerState != ZombieGardenerState::OnStation &&
                headsFor(gardenerCurrentTargetUniqueId, gardenerCurrentMovementTargetUniqueId)) {
                stopWalk(gardenerCurrentMovementTargetUniqueId);
                ZombieGardenerRole(*this).GardenerTryMoveToCurrentTarget();
            }
            return;
        case ZombieType::ConveyorTransporter:
            if (conveyorTransporterState != ZombieConveyorTransporterState::OnStation &&
                headsFor(conveyorTransporterCurrentTargetUniqueId, conveyorTransporterCurrentMovementTargetUniqueId)) {
                stopWalk(conveyorTransporterCurrentMovementTargetUniqueId);
                ZombieConveyorTransporterRole(*this).ConveyorTransporterTryMoveToCurrentTarget();
            }
            return;
        case ZombieType::Quarryman:
            // This compares by the order of the enum: only states declared after WaitingForStorage
            // are treated as heading somewhere, so where a new state is inserted decides whether
            // it gets a new path.
            if (quarrymanState > ZombieQuarrymanState::WaitingForStorage &&
                headsFor(quarrymanCurrentTargetUniqueId, quarrymanCurrentMovementTargetUniqueId)) {
                stopWalk(quarrymanCurrentMovementTargetUniqueId);
                ZombieQuarrymanRole(*this).QuarrymanTryMoveToCurrentTarget();
            }
            return;
        default: return;
    }
}

bool ZombieWgoData::WorksWhileHostMoves() const {
    const Ref<WgoData> host = AttachedWgoData();
    return zombieType == ZombieType::Crafter && host && ZombieCrafterRole::CrafterDeliversResultBeforeNextCraft(host) &&
           !BuildMoveHelper::IsLifted(host->UniqueId());
}

}  // namespace hollowmere
