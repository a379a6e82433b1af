/*
 * Keeps a chest slot's link as an id beside a weak pointer; only the id is a reflected field.
 */
#include "game/conveyors/components/ConveyorChestSlotData.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"

namespace hollowmere {

REFLECT(ConveyorChestSlotData, Object) {
    FIELD(conveyorWgoDataUniqueId);
    FIELD(slotItemId);
    FIELD(slotPosDirection);
    FIELD(slotIndex);
}

void ConveyorChestSlotData::Construct(Direction side, int index) {
    slotPosDirection = side;
    slotIndex = index;
}

void ConveyorChestSlotData::SetConveyorWgoData(const Ref<ConveyorWgoData>& data) {
    conveyorWgoData = data;
    // Without data the id becomes empty, which makes the slot free, but its chosen item stays.
    conveyorWgoDataUniqueId = data ? data->UniqueId() : SGuid();
}

// Side and number stay, so the slot can be linked again.
void ConveyorChestSlotData::Clear() {
    conveyorWgoDataUniqueId = {};
    conveyorWgoData = nullptr;
    slotItemId.clear();
}

}  // namespace hollowmere
