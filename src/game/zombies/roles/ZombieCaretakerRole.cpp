/*
 * Drives a zombie's order work as a state machine whose state, claimed order, target and carried
 * stack live in the zombie's record. CaretakerUpdateBehaviour looks for orders and runs timers and
 * retries; CaretakerOnPathSuccess acts on what the finished walk was for, and the handlers it
 * calls choose the next step. A claim has two halves, the order's id in the record and the
 * executor's id on the order. A new state is set before its walk is started, because the walking
 * code reads the state and the arrival is interpreted by it.
 */
#include "game/zombies/roles/ZombieCaretakerRole.h"

#include "game/building/BuildMoveHelper.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/Orders.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieCaretakerOrderExecutor.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"

namespace hollowmere {

// A caretaker serves its zone's orders on foot: it fetches ingredients from the storages, carries products into them,
// and starts and finishes the crafts of the workbenches that zombies keep going.

namespace {

using State = ZombieCaretakerState;

// Looked up on the attached station at the end of the walk home; a station without such a point
// leaves the caretaker where the walk ended.
constexpr std::string_view STATION_POINT = "zombie_porter_station_gd_point";

// Free hands can be a null item or an empty one, so both count as carrying nothing.
bool IsCarrying(const Ref<Item>& carried) { return carried && !carried->IsEmpty(); }

// The station whose craft an order is about: the crafter's station for an order aimed at a crafter.
Ref<WgoData> StationOfOrder(const Ref<OrderBase>& order) {
    if (const Ref<ZombieWgoData> crafter = order->GetZombieWgoData()) return crafter->AttachedWgoData();
    return order->TargetWgoData();
}

// The executor lives for this one execution.
bool ExecuteAsCaretaker(const Ref<OrderBase>& order, const Ref<ZombieWgoData>& caretaker) {
    const Ref<ZombieCaretakerOrderExecutor> executor = New<ZombieCaretakerOrderExecutor>(caretaker);
    // The reason for a refusal is dropped; callers go by the returned flag or look at the
    // workbench afterwards.
    std::string refusal;
    return order->TryExecuteOrder(*executor, refusal);
}

}  // namespace

// Reading

Ref<OrderBase> ZombieCaretakerRole::CaretakerExecutingOrder() const {
    // Null can mean no claim, no zone, or an order the zone no longer finds; code that must tell
    // these apart reads the stored id itself.
    if (zombie.caretakerExecutingOrder.IsEmpty()) return nullptr;
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    return zone ? zone->FindOrder(zombie.caretakerExecutingOrder) : nullptr;
}

// Tests the stored id alone, so it can be true while CaretakerExecutingOrder() returns null.
bool ZombieCaretakerRole::HasCaretakerExecutingOrder() const { return !zombie.caretakerExecutingOrder.IsEmpty(); }

Ref<WgoData> ZombieCaretakerRole::CaretakerCurrentTarget() const {
    if (zombie.caretakerCurrentTargetUniqueId.IsEmpty()) return nullptr;
    return WgoDataHelpers::FindWgo(zombie.caretakerCurrentTargetUniqueId);
}

SGuid ZombieCaretakerRole::CaretakerCurrentTargetUniqueId() const { return zombie.caretakerCurrentTargetUniqueId; }

// Claiming and giving up orders

void ZombieCaretakerRole::CaretakerTryStopOrderExecution() {
    if (zombie.caretakerExecutingOrder.IsEmpty()) return;
    // The executor is cleared first, while the stored id can still find the order. If the order is
    // already gone, just the id is wiped.
    if (const Ref<OrderBase> order = CaretakerExecutingOrder()) order->SetExecutorUniqueId(SGuid::Empty());
    zombie.caretakerExecutingOrder = SGuid::Empty();
}

// Does nothing while a claim is held, so the update can call it repeatedly. Both halves of the
// claim are written before the start routine runs, since that routine finds the order through the
// stored id.
void ZombieCaretakerRole::CaretakerTryGetNewOrder() {
    if (!zombie.caretakerExecutingOrder.IsEmpty()) return;
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    const Ref<OrderBase> order = zone ? zone->GetOrderForCaretaker(&zombie) : nullptr;
    if (!order) return;
    zombie.caretakerExecutingOrder = order->UniqueId();
    order->SetExecutorUniqueId(zombie.UniqueId());
    CaretakerTryStartOrderExecutionOrGoToStation();
}

void ZombieCaretakerRole::CaretakerTryGetNewOrderOrMoveToStation() {
    CaretakerTryGetNewOrder();
    // The claim is empty here when no order was found, and may also be when the start gave the
    // order up, for example because its target was gone.
    if (zombie.caretakerExecutingOrder.IsEmpty()) CaretakerTryMoveToStation();
}

void ZombieCaretakerRole::CaretakerGiveUpOrder() {
    CaretakerTryStopOrderExecution();
    CaretakerTryGetNewOrderOrMoveToStation();
}

// Chooses the first walk from the order's type and what the hands hold. Pickup and craft orders
// need free hands, so a carried stack is put away first; CaretakerPutAway then calls this method
// again with the claim still held, and the order itself can begin.
void ZombieCaretakerRole::CaretakerTryStartOrderExecutionOrGoToStation() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    const Ref<Item> carried = zombie.caretakerPortableItem;
    if (!order) return CaretakerTryMoveToStation();
    if (Is<PickupOrder>(order)) {
        if (IsCarrying(carried)) return CaretakerStartPutAwayWithExistingOrder();
        zombie.SetCaretakerState(State::GoToZombieToPickUpOrderItem);
        return CaretakerTryMoveToZombie();
    }
    if (Is<StartCraftOrder>(order) || Is<FinishCraftOrder>(order)) {
        if (IsCarrying(carried)) return CaretakerStartPutAwayWithExistingOrder();
        zombie.SetCaretakerState(Is<StartCraftOrder>(order) ? State::GoToWorkbenchToStartCraft
                                                            : State::GoToWorkbenchToFinishCraft);
        return CaretakerTryMoveToOrderTargetWgo();
    }
    if (!Is<DeliveryOrder>(order)) return;

    const Ref<Item> wanted = order->GetItem();
    if (IsCarrying(carried) && carried->id != wanted->id) return CaretakerStartPutAwayWithExistingOrder();
    // For an order of 5, a carried stack of 5 or 7 goes straight to the receiver. With 3 in hand,
    // 3 >= 5 fails and the caretaker walks to a storage for the other 2.
    if (IsCarrying(carried) && carried->Count() >= wanted->Count()) {
        zombie.SetCaretakerState(State::GoToZombieToDeliverOrderItem);
        return CaretakerTryMoveToZombie();
    }
    zombie.SetCaretakerState(State::GoToInventoryToPickUpOrderItem);
    CaretakerTryMoveToNearestInventoryWithRequiredItemCountToPickUp();
}

void ZombieCaretakerRole::CaretakerStartPutAwayWithExistingOrder() {
    zombie.SetCaretakerState(State::GoToInventoryToPutPortableItemWithExistingOrder);
    CaretakerTryMoveToNearestInventoryToPutPortableItem();
}

// The zone withdrew an order; only the claimed one matters.
void ZombieCaretakerRole::CaretakerOnOrderRemoved(Ref<OrderBase> order) {
    if (!order || order->UniqueId() != zombie.caretakerExecutingOrder) return;
    // The two blocked states hide what the caretaker was doing, so the earlier state is restored
    // for the switch below. A failed delivery walk, for instance, is then handled as
    // GoToZombieToDeliverOrderItem and its load goes back to a storage.
    if (zombie.caretakerState == State::FailedToFindPath) {
        zombie.caretakerTimeForCheckFailedPathAgain = 0;
        zombie.SetCaretakerState(zombie.caretakerPreviousState);
    }
    if (zombie.caretakerState == State::CanNotPutItemToInventory)
        zombie.SetCaretakerState(zombie.caretakerPreviousState);

    switch (zombie.caretakerState) {
        // The timer is cleared so that the next pick-up starts from zero. A partly gathered stack
        // stays in the hands; when another order is started, it either counts towards that order
        // or is put away first.
        case State::PickingUpOrderItemFromInventory: zombie.caretakerPickingUpFromInventoryTime = 0; [[fallthrough]];
        case State::GoToInventoryToPickUpOrderItem:
        case State::GoToZombieToPickUpOrderItem:
        case State::WaitingOtherCaretakersOnInventory:
        case State::GoToWorkbenchToStartCraft:
        case State::GoToWorkbenchToFinishCraft: return CaretakerGiveUpOrder();
        // The goods have lost their receiver, so they are carried back to a storage with no claim
        // held.
        case State::GoToZombieToDeliverOrderItem:
            CaretakerTryStopOrderExecution();
            zombie.SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
            return CaretakerTryMoveToNearestInventoryToPutPortableItem();
        case State::GoToInventoryToDeliverOrderItem:
        case State::GoToInventoryToPutPortableItemWithExistingOrder:
            // The walk in progress goes on; only what follows it changes.
            CaretakerTryStopOrderExecution();
            return zombie.SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
        default: return;
    }
}

// The update, every 0.04 s

void ZombieCaretakerRole::CaretakerUpdateBehaviour(float deltaTime) {
    // A caretaker at its station or walking there asks for an order on each update, so work can
    // interrupt the walk home. States that fall to the default, such as the walks to a crafter or
    // workbench, wait for CaretakerOnPathSuccess.
    switch (zombie.caretakerState) {
        case State::OnStation:
        case State::GoToStation: return CaretakerTryGetNewOrder();
        case State::GoToInventoryToPickUpOrderItem:
        case State::GoToInventoryToDeliverOrderItem:
        case State::GoToInventoryToPutPortableItemWithExistingOrder: return CaretakerTryCheckIsInventoryBusyIfInZone();
        case State::PickingUpOrderItemFromInventory: return CaretakerTryPickUpFromInventory(deltaTime);
        case State::GoToInventoryToPutPortableItemWithoutExistingOrder:
            // A new order may replace this walk, and starting it sets a new state; the busy check
            // is for a caretaker that still has no claim.
            CaretakerTryGetNewOrder();
            if (zombie.caretakerExecutingOrder.IsEmpty()) CaretakerTryCheckIsInventoryBusyIfInZone();
            return;
        case State::WaitingOtherCaretakersOnInventory: return CaretakerTryCheckIsInventoryFree();
        case State::FailedToFindPath:
            // CaretakerTryMoveToCurrentTarget starts no new walk while this is above zero. With
            // 0.1 left and steps of 0.04 it goes to 0.06, 0.02 and -0.02, so the third update
            // tries again.
            zombie.caretakerTimeForCheckFailedPathAgain -= deltaTime;
            return CaretakerTryMoveToCurrentTarget();
        // Tries again on each update. The target was emptied when this state was entered, so
        // CaretakerPutAway has no storage to fill at first and goes on to look for one with room;
        // if there is still none, it sets this state again.
        case State::CanNotPutItemToInventory: {
            const State previous = zombie.caretakerPreviousState;
            if (previous != State::GoToInventoryToDeliverOrderItem &&
                previous != State::GoToInventoryToPutPortableItemWithExistingOrder &&
                previous != State::GoToInventoryToPutPortableItemWithoutExistingOrder)
                return;
            zombie.SetCaretakerState(previous);
            return CaretakerPutAway(previous);
        }
        default: return;
    }
}

// Arrival

void ZombieCaretakerRole::CaretakerOnPathSuccess() {
    zombie.curAnimState = AnimationState::Idle;
    switch (zombie.caretakerState) {
        case State::GoToStation: {
            zombie.SetCaretakerState(State::OnStation);
            const Ref<WgoData> station = zombie.AttachedWgoData();
            if (const Ref<GDPointData> point = station ? station->GetGDPointData(STATION_POINT) : nullptr) {
                zombie.SetPosition(point->Position());
                zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(point->GetDirection()));
            }
            return;
        }
        // Unlike the other arrivals at a storage, this one moves no items yet: it starts the work
        // animation, and the updates that follow run the timer in CaretakerTryPickUpFromInventory.
        case State::GoToInventoryToPickUpOrderItem:
            zombie.SetCaretakerState(State::PickingUpOrderItemFromInventory);
            zombie.curAnimState = AnimationState::WorkHands;
            return zombie.OnAnimationStateChanged(zombie.curAnimState, true);
        case State::GoToZombieToDeliverOrderItem: return CaretakerTryExecuteDeliveryOrder();
        case State::GoToZombieToPickUpOrderItem: return CaretakerTryExecutePickUpOrder();
        case State::GoToInventoryToDeliverOrderItem: return CaretakerTryPutPickedUpOrderItemToInventory();
        case State::GoToInventoryToPutPortableItemWithExistingOrder:
            return CaretakerTryPutPortableItemToInventoryWithExistingOrder();
        case State::GoToInventoryToPutPortableItemWithoutExistingOrder:
            return CaretakerTryPutPortableItemToInventoryWithoutExistingOrder();
        case State::GoToWorkbenchToStartCraft: return CaretakerTryExecuteStartCraftOrder();
        case State::GoToWorkbenchToFinishCraft: return CaretakerTryExecuteFinishCraftOrder();
        default: return;
    }
}

// Carrying out an order at its target

void ZombieCaretakerRole::CaretakerTryExecuteDeliveryOrder() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    if (zombie.caretakerExecutingOrder.IsEmpty() || !order) {
        // The next update looks for an order before it walks anywhere.
        CaretakerTryStopOrderExecution();
        return zombie.SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
    }
    const Ref<ZombieWgoData> crafter = order->GetZombieWgoData();
    const bool executed = ExecuteAsCaretaker(order, &zombie);
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    // The claim goes before the order is removed, so that CaretakerOnOrderRemoved, if told of the
    // removal, no longer matches the id and does not treat it as a withdrawal.
    CaretakerTryStopOrderExecution();
    if (executed) {
        if (zone) zone->RemoveOrder(order->UniqueId());
        if (crafter) crafter->CrafterOnOrderExecuted(order);
        // A load that remains after a successful delivery takes the same way as a refused one:
        // back to a storage.
        if (!IsCarrying(zombie.caretakerPortableItem)) return CaretakerTryGetNewOrderOrMoveToStation();
    } else {
        const Ref<DeliveryOrder> delivery = As<DeliveryOrder>(order);
        // A refused order loses its executor but stays in the zone, unless it is a stale workbench
        // delivery, which is removed.
        if (zone && delivery && delivery->IsStaleWorkbenchDelivery()) zone->RemoveOrder(order->UniqueId());
    }
    zombie.SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
    CaretakerTryMoveToNearestInventoryToPutPortableItem();
}

void ZombieCaretakerRole::CaretakerTryExecutePickUpOrder() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    if (!order) return CaretakerGiveUpOrder();
    const Ref<WorldZoneData> zone = zombie.GetWorldZoneData();
    const Ref<WgoData> station = StationOfOrder(order);
    // With no station there is nowhere to pick up from, so the order is removed instead of being
    // left for another claim.
    if (!station) {
        CaretakerTryStopOrderExecution();
        if (zone) zone->RemoveOrder(order->UniqueId());
        return CaretakerTryGetNewOrderOrMoveToStation();
    }

    // The restart details are read before the order is executed, because the pickup may change the
    // station's current craft. They are filled just for a craft that waits for its pickup and
    // whose flag is exactly 1; otherwise restartDef stays null and nothing is restarted.
    Ref<CraftDefBase> restartDef;
    Ref<SharedValue<GameRes>> keptRes;
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    if (craft && craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp) {
        const Ref<CraftElementBase> current = craft->CurrentCraftElement();
        const Ref<CraftParamsData> params = current ? current->ParamsData() : nullptr;
        if (params && params->customRes && params->customRes->Get("auto_start_same_craft_after_pickup") == 1) {
            restartDef = params->CraftDef();
            // A holder of its own, so the restart does not depend on the one that belongs to the
            // old craft's parameters.
            keptRes = New<SharedValue<GameRes>>();
            keptRes->Set(*params->customRes);
        }
    }

    const Ref<ZombieWgoData> crafter = order->GetZombieWgoData();
    if (!ExecuteAsCaretaker(order, &zombie)) {
        CaretakerTryStopOrderExecution();
        const Ref<PickupOrder> pickup = As<PickupOrder>(order);
        if (zone && pickup && pickup->IsStaleWorkbenchPickup()) zone->RemoveOrder(order->UniqueId());
        return CaretakerTryGetNewOrderOrMoveToStation();
    }

    zombie.SetCaretakerState(State::GoToInventoryToDeliverOrderItem);
    CaretakerTryMoveToNearestInventoryToPutPickedUpOrderItem();
    CaretakerTryStopOrderExecution();
    if (zone) zone->RemoveOrder(order->UniqueId());
    if (crafter) crafter->CrafterOnOrderExecuted(order);
    // The restart comes last, after the old order has left the zone and the crafter has been told.
    // It works on the station itself, so an order without a crafter can restart its craft too.
    if (!restartDef) return;
    ZombieCrafterRole::StartSameCraftAgainAfterPickup(station, restartDef, keptRes);
    if (crafter) ZombieCrafterRole(*crafter).CrafterRestartAfterPickup();
}

void ZombieCaretakerRole::CaretakerTryExecuteStartCraftOrder() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    if (!order) return CaretakerGiveUpOrder();
    const Ref<WgoData> workbench = order->TargetWgoData();
    // The result is not used: the order is removed either way, and success is judged below by
    // whether the workbench's current craft has started.
    ExecuteAsCaretaker(order, &zombie);
    CaretakerTryStopOrderExecution();
    if (const Ref<WorldZoneData> zone = zombie.GetWorldZoneData()) zone->RemoveOrder(order->UniqueId());

    const Ref<CraftComponent> craft = workbench ? workbench->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    if (current && current->IsStarted()) return CaretakerTryGetNewOrderOrMoveToStation();
    // After a failed start the caretaker heads home rather than asking for another order in the
    // same call; the next update in GoToStation asks again.
    CaretakerTryMoveToStation();
}

void ZombieCaretakerRole::CaretakerTryExecuteFinishCraftOrder() {
    const Ref<OrderBase> order = CaretakerExecutingOrder();
    if (!order) return CaretakerGiveUpOrder();
    const bool executed = ExecuteAsCaretaker(order, &zombie);
    CaretakerTryStopOrderExecution();
    if (const Ref<WorldZoneData> zone = zombie.GetWorldZoneData()) zone->RemoveOrder(order->UniqueId());
    // A product in the hands is taken to a storage before other work. The claim is already
    // released, so CaretakerPutAway looks for a new order once the hands are empty.
    if (!executed || !IsCarrying(zombie.caretakerPortableItem)) return CaretakerTryGetNewOrderOrMoveToStation();
    zombie.SetCaretakerState(State::GoToInventoryToDeliverOrderItem);
    CaretakerTryMoveToNearestInventoryToPutPickedUpOrderItem();
}

void ZombieCaretakerRole::CaretakerTryMoveToStation() {
    // This state has to be in place before the move, which tests for it to notice a station that
    // is being moved.
    zombie.SetCaretakerState(State::GoToStation);
    zombie.caretakerCurrentTargetUniqueId = zombie.attachedWgoDataUniqueId;
    CaretakerTryMoveToCurrentTarget();
}

}  // namespace hollowmere
