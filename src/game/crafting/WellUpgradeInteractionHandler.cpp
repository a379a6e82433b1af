/*
 * Hands out the water in a well's inventory and offers its two keys as separate hints. WaterCount
 * decides whether the first key has anything to give; the second is left to the base's
 * HasInteraction2.
 */
#include "game/crafting/WellUpgradeInteractionHandler.h"

#include "game/items/Inventory.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"

namespace hollowmere {

int WellUpgradeInteractionHandler::WaterCount() const {
    const Ref<Inventory> inventory = Data() ? Data()->GetInventory() : nullptr;
    // Without data or an inventory the count is 0, so taking is not offered.
    return inventory ? inventory->Data()->GetTotalCountInInventory(WATER_ITEM_ID) : 0;
}

// The water drawn into the trough drops at the well's foot.
bool WellUpgradeInteractionHandler::Interact(const Ref<PlayerController>& player) {
    if (WorkInteractionHandler::Interact(player)) return true;
    const Ref<WgoData> well = Data();
    const Ref<Inventory> inventory = well ? well->GetInventory() : nullptr;
    if (!inventory) return true;
    // What is removed is exactly what is dropped, so the trough's water is not doubled.
    WgoDrops::MakeDrop(*well, inventory->RemoveItemById(WATER_ITEM_ID));
    return true;
}

bool WellUpgradeInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return WaterCount() > 0; }

// Built afresh: the taking and the drawing are offered side by side.
InteractionInfos WellUpgradeInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos;
    const Ref<PlayerController> player = Interactor();
    if (HasInteraction(player))
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_take_water", GameKey::Interaction)));
    // Asked independently of the first key: with an empty trough, drawing can be the only row.
    if (HasInteraction2(player))
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_draw_water", GameKey::Action)));
    return infos;
}

}  // namespace hollowmere
