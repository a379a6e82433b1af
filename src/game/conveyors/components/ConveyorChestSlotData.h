#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class ConveyorWgoData;

// One side slot of a conveyor chest: the element linked there, and the item that side gives.
class ConveyorChestSlotData : public Object {
public:
    SGuid conveyorWgoDataUniqueId;  // none while the slot is free
    std::string slotItemId;         // empty: the side gives any item
    Direction slotPosDirection = Direction::None;
    int slotIndex = -1;  // -1 for the side slots of a chest, 1 to n for those of an output chest

    void Construct(Direction side, int index = -1);

    void SetConveyorWgoData(const Ref<ConveyorWgoData>& data);
    bool IsFree() const { return conveyorWgoDataUniqueId.IsEmpty(); }
    void Clear();
    void SetItemSlotId(std::string itemId) { slotItemId = std::move(itemId); }

private:
    REFLECTED(ConveyorChestSlotData);

    mutable Weak<ConveyorWgoData> conveyorWgoData;
};

}  // namespace hollowmere
