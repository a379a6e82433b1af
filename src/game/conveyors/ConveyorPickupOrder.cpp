/*
 * Lets an executor take finished items out of a target's inventory. CanOrderBeExecuted tests the
 * executor's space and then the target's stock, and ExecuteOrder moves the items and redraws the
 * target's drop view.
 */
#include "game/conveyors/ConveyorPickupOrder.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/IOrderExecutor.h"
#include "game/gameflow/GameScene.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(ConveyorPickupOrder, OrderBase) {}

bool ConveyorPickupOrder::IsStale() const {
    const Ref<WgoData> target = TargetWgoData();
    const Ref<Item> ordered = GetItem();
    if (!target || !ordered) return true;
    // Holding exactly the ordered count is still enough: an order for 3 is stale with 2 left, not
    // with 3.
    return target->GetInventory()->Data()->GetTotalCountInInventory(ordered->id) < ordered->Count();
}

bool ConveyorPickupOrder::CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) {
    // Space is tested first, so when both tests fail the reason given is the lack of space.
    if (!executor.CanAddItem(GetItem())) {
        reasonIfNot = "player_talk_not_enough_space";
        return false;
    }
    if (IsStale()) {
        reasonIfNot = "player_talk_not_enough_items";
        return false;
    }
    reasonIfNot.clear();
    return true;
}

void ConveyorPickupOrder::ExecuteOrder(IOrderExecutor& executor) {
    const Ref<Item> ordered = GetItem();
    executor.AddItem(ordered);
    const Ref<WgoData> target = TargetWgoData();
    if (!target) return;
    target->GetInventory()->RemoveItemById(ordered->id, ordered->Count());
    // The view is looked up after the inventory has changed, so the redraw shows what is left;
    // without a view only the record changes.
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(target->UniqueId());
    if (view && view->MainWgoPart()) view->MainWgoPart()->UpdateDropViewFromInventory();
}

}  // namespace hollowmere
