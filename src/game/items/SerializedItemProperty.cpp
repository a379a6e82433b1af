/*
 * Registers the item properties for reflection and gives those with fields their own way of
 * cloning. Properties without fields rely on the base Clone, which makes a new object of the same
 * runtime class.
 */
#include "game/items/SerializedItemProperty.h"

#include "engine/reflect/Reflect.h"
#include "game/items/ItemFilter.h"

namespace hollowmere {

REFLECT(SerializedItemProperty, Object) {}
REFLECT(AutoExpandSerializedItemProperty, SerializedItemProperty) {}
REFLECT(FuelContainerSerializedItemProperty, SerializedItemProperty) {}
REFLECT(TakeOnlySerializedItemProperty, SerializedItemProperty) {}
REFLECT(NeverAutoDestroyDropSerializedItemProperty, SerializedItemProperty) {}
REFLECT(WhiteListFilterSerializedItemProperty, SerializedItemProperty) { FIELD(whiteList); }
REFLECT(BlackListFilterSerializedItemProperty, SerializedItemProperty) { FIELD(blackList); }
REFLECT(DurabilitySerializedItemProperty, SerializedItemProperty) { FIELD(durability); }

REFLECT(BodyZombieSkinSerializedItemProperty, SerializedItemProperty) {
    FIELD(body);
    FIELD(head);
    FIELD(headLut);
}

REFLECT(BodyZombieNameSerializedItemProperty, SerializedItemProperty) {
    FIELD(name);
    FIELD(randomed);
}

REFLECT(BodyZombieStartItemsSerializedItemProperty, SerializedItemProperty) {
    FIELD(armorId);
    FIELD(handsId);
}

// Copies no fields, so a property that holds state has to override this, or its clones lose that
// state.
Ref<SerializedItemProperty> SerializedItemProperty::Clone() const {
    return Cast<SerializedItemProperty>(TypeOf(*this).Create());
}

Ref<SerializedItemProperty> WhiteListFilterSerializedItemProperty::Clone() const {
    return New<WhiteListFilterSerializedItemProperty>(whiteList);
}

Ref<SerializedItemProperty> BlackListFilterSerializedItemProperty::Clone() const {
    return New<BlackListFilterSerializedItemProperty>(blackList);
}

// Only the value is passed on; another field added to the class would have to be carried over here
// too.
Ref<SerializedItemProperty> DurabilitySerializedItemProperty::Clone() const {
    return New<DurabilitySerializedItemProperty>(durability);
}

// Copying from `*this` takes along every field, so a new one needs no change here, though it still
// needs a FIELD line above to be reflected.
Ref<SerializedItemProperty> BodyZombieSkinSerializedItemProperty::Clone() const {
    return New<BodyZombieSkinSerializedItemProperty>(*this);
}

Ref<SerializedItemProperty> BodyZombieNameSerializedItemProperty::Clone() const {
    return New<BodyZombieNameSerializedItemProperty>(*this);
}

Ref<SerializedItemProperty> BodyZombieStartItemsSerializedItemProperty::Clone() const {
    return New<BodyZombieStartItemsSerializedItemProperty>(*this);
}

}  // namespace hollowmere
