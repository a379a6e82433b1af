#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/zombies/ZombieRoleStates.h"

namespace hollowmere {

class OrderBase;
class WgoData;
class ZombieWgoData;

// The caretaker's own steps: it claims the zone's orders, fetches what they need from the storages, carries products
// back into them, and starts and finishes the crafts of the workbenches that zombies keep going. Made on demand around
// the zombie's record, which holds all of the caretaker's state.
class ZombieCaretakerRole {
public:
    explicit ZombieCaretakerRole(ZombieWgoData& zombie) : zombie(zombie) {}

    void CaretakerUpdateBehaviour(float deltaTime);
    void CaretakerOnPathSuccess();
    bool HasCaretakerExecutingOrder() const;
    Ref<WgoData> CaretakerCurrentTarget() const;
    SGuid CaretakerCurrentTargetUniqueId() const;
    void CaretakerOnOrderRemoved(Ref<OrderBase> order);
    // The claimed order, or none when it is gone; the claim itself may outlive the order.
    Ref<OrderBase> CaretakerExecutingOrder() const;
    void CaretakerTryStopOrderExecution();
    void CaretakerTryMoveToCurrentTarget();
    void CaretakerFailPath();
    void CaretakerPlaceAtStationDock();

    void CaretakerTryGetNewOrder();
    void CaretakerTryGetNewOrderOrMoveToStation();
    void CaretakerTryStartOrderExecutionOrGoToStation();
    void CaretakerStartPutAwayWithExistingOrder();
    void CaretakerGiveUpOrder();
    void CaretakerTryExecuteDeliveryOrder();
    void CaretakerTryExecutePickUpOrder();
    void CaretakerTryExecuteStartCraftOrder();
    void CaretakerTryExecuteFinishCraftOrder();

    void CaretakerTryMoveToStation();
    void CaretakerTryMoveToZombie();
    void CaretakerTryMoveToOrderTargetWgo();
    void CaretakerTryMoveToNearestInventoryWithRequiredItemCountToPickUp();
    void CaretakerTryMoveToNearestInventoryToPutPortableItem();
    void CaretakerTryMoveToNearestInventoryToPutPickedUpOrderItem();
    void CaretakerStartPath();

    // Of the storages that can take the whole carried stack, the nearest one holding that item, else the nearest.
    Ref<WgoData> CaretakerGetNearestInventoryWithSpaceForPortableItem() const;
    bool CaretakerIsAnyInventoryWithSpaceForPortableItemExists() const;
    void CaretakerTryCheckIsInventoryBusyIfInZone();
    void CaretakerTryCheckIsInventoryFree();
    bool IsAnotherCaretakerPickingUpAt(const SGuid& storageId) const;
    void CaretakerTryPickUpFromInventory(float deltaTime);
    void CaretakerAbortPickUpFromMissingInventory();
    float CaretakerPickingUpDuration() const;
    void CaretakerAddToCarried(const std::string& itemId, int count);
    // Puts what fits of the carried stack into the current target; false when anything is left in the hands.
    bool CaretakerPutPortableItemIntoCurrentTarget();
    void CaretakerPutAway(ZombieCaretakerState stateToRetry);
    void CaretakerTryPutPickedUpOrderItemToInventory();
    void CaretakerTryPutPortableItemToInventoryWithExistingOrder();
    void CaretakerTryPutPortableItemToInventoryWithoutExistingOrder();

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere
