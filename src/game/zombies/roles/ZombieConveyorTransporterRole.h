#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/zombies/ZombieRoleStates.h"

namespace hollowmere {

class OrderBase;
class WgoData;
class ZombieWgoData;

// The conveyor transporter's own steps: it takes the pick-up orders of its station's belts, carries each load to the
// nearest storage with room, and walks back to its station. Made on demand around the zombie's record, which holds the
// transporter's state and carried stack.
class ZombieConveyorTransporterRole {
public:
    explicit ZombieConveyorTransporterRole(ZombieWgoData& zombie) : zombie(zombie) {}

    // The claimed order, or none when it is gone.
    Ref<OrderBase> ConveyorTransporterExecutingOrder() const;
    bool HasConveyorTransporterExecutingOrder() const;
    Ref<WgoData> ConveyorTransporterCurrentTarget() const;
    SGuid ConveyorTransporterCurrentTargetUniqueId() const;
    void ConveyorTransporterTryStopOrderExecution();
    void ConveyorTransporterTryMoveToCurrentTarget();
    void ConveyorTransporterTryGetNewOrder();
    Ref<WgoData> ConveyorTransporterGetNearestStorageWithSpace() const;
    void ConveyorTransporterTryMoveToNearestStorageForPortableItem();
    void ConveyorTransporterTryExecutePickUpOrder();
    void ConveyorTransporterTryPutPortableItemToInventory();
    void ConveyorTransporterTryMoveToStation();
    void ConveyorTransporterStartPath();
    void ConveyorTransporterFailPath();
    void ConveyorTransporterUpdateBehaviour(float deltaTime);
    void ConveyorTransporterOnPathSuccess();
    void ConveyorTransporterOnOrderRemoved(Ref<OrderBase> order);

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere
