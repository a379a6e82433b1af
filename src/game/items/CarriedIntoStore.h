#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;
class ItemDef;
class WgoData;

// Puts what the keeper carries into a store's inventory, and tells him how full the store now is.
void StackCarriedItemIn(const Ref<WgoData>& store, const Ref<Item>& carried);

// A store with room for more than one of the kind says how full the stack has made it, so that the keeper need not
// open it to count; a grave or a table that takes a single body says nothing.
void TellHowFullTheStoreIs(const Ref<WgoData>& store, const Ref<ItemDef>& kind);

}  // namespace hollowmere
