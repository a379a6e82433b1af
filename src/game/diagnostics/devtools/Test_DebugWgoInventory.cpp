/*
 * Looks up a Wgo among its parents on the first frame, then adds one item or one resource unit to
 * that object's data per call.
 */
#include "game/diagnostics/devtools/Test_DebugWgoInventory.h"

#include "engine/reflect/Reflect.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(Test_DebugWgoInventory, Behaviour) {
    FIELD(gameResId);
    FIELD(itemId);
    FIELD(wgo);
}

void Test_DebugWgoInventory::OnFirstFrame() { wgo = GetComponentInParent<Wgo>(); }

void Test_DebugWgoInventory::AddTestItem() {
    // Without a living world object, or while it has no data, the call does nothing.
    if (!wgo || !wgo->Data()) return;
    wgo->Data()->GetInventory()->AddItemToInventory(New<Item>(itemId, 1));
}

void Test_DebugWgoInventory::AddTestGameRes() {
    if (!wgo || !wgo->Data()) return;
    wgo->Data()->AddGameRes(gameResId, 1);
}

}  // namespace hollowmere
