#pragma once

#include "game/ui/windows/inventory/InventoryWidget.h"

namespace hollowmere {

class MultiInventory;

// Grid records for an inventory and its bags, or for every inventory of a multi-inventory.
namespace InventoryWidgetDataHelper {

List<Ref<InventoryWidgetData>> GetWidgetsDataForInventory(
    const Ref<Inventory>& inventory, ItemCellAction over, ItemCellAction out, ItemCellAction press,
    ItemCellAction press2, ItemCellAction down, ItemCondition itemsAvailableCondition, bool addBags,
    bool disableHeaderForFirstWidget, ItemRelatedWidgetState customState, ItemRelatedWidgetState customStateBags);

List<Ref<InventoryWidgetData>> GetWidgetsDataForMultiInventory(
    const Ref<MultiInventory>& multiInventory, ItemCellAction over, ItemCellAction out, ItemCellAction press,
    ItemCellAction press2, ItemCellAction down, ItemCondition itemsAvailableCondition, bool addBags,
    bool disableFirstHeader, ItemRelatedWidgetState customState, ItemRelatedWidgetState customStateBags);

}  // namespace InventoryWidgetDataHelper
}  // namespace hollowmere
