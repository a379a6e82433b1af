#include "game/crafting/Orders.h"

#include "engine/reflect/Reflect.h"
#include "game/items/Item.h"

namespace hollowmere {

REFLECT(OrderBase, Object) {
    FIELD(uniqueId);
    FIELD(targetWgoUniqueId);
    FIELD(item);
    FIELD(executorUniqueId);
}

REFLECT(FinishCraftOrder, OrderBase) {}
REFLECT(StartCraftOrder, OrderBase) {}
REFLECT(DeliveryOrder, OrderBase) {}
REFLECT(PickupOrder, OrderBase) {}
REFLECT(PlantOrder, OrderBase) { FIELD(isStarGroupItem); }
REFLECT(GatherOrder, OrderBase) {}

void OrderBase::Construct(SGuid target, const Ref<Item>& orderedItem) {
    uniqueId = SGuid::NewGuid();
    targetWgoUniqueId = target;
    item = orderedItem ? New<Item>(orderedItem->id, orderedItem->Count()) : Item::Empty();
}

void PlantOrder::Construct(SGuid target, const Ref<Item>& seeds, bool anyQuality) {
    OrderBase::Construct(target, seeds);
    isStarGroupItem = anyQuality;
}

}  // namespace hollowmere
