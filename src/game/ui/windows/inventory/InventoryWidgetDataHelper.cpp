/*
 * Builds the records from which a column of inventory grids is drawn: one for an inventory itself,
 * followed on request by one for each bag lying directly in it. Both public functions pack their
 * callbacks into one `CellActions` and pass it to `RecordsFor`, which has the records made one by
 * one; the multi-inventory variant joins the results in list order. The order matters later, as
 * `MultiInventoryWidgetData` treats its first record as the selected one when nothing else is. No
 * state is kept between calls.
 */
#include "game/ui/windows/inventory/InventoryWidgetDataHelper.h"

#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"

namespace hollowmere::InventoryWidgetDataHelper {

namespace {

constexpr const char* MAIN_INVENTORY_ICON = "comm-header_2-type_icon-main_inventory";
constexpr const char* BAG_ICON = "comm-header_2-type_icon-simple_bag";

// The public functions fill this by position, so the order of the fields must match their braces:
// swapping two actions here would compile and silently swap the behaviour of the cells.
struct CellActions {
    ItemCellAction over;
    ItemCellAction out;
    ItemCellAction press;
    ItemCellAction press2;
    ItemCellAction down;
    ItemCondition available;
};

Ref<InventoryWidgetData> MakeMainRecord(const Ref<Inventory>& inventory, const CellActions& actions, bool bareHeader,
                                        ItemRelatedWidgetState state) {
    // A bare header is still an object, only built without inventory, icon or text, so the record
    // carries a header in both cases.
    const Ref<InventoryHeaderWidgetData> header =
        bareHeader ? New<InventoryHeaderWidgetData>()
                   : New<InventoryHeaderWidgetData>(inventory, MAIN_INVENTORY_ICON, std::string(), true);
    return New<InventoryWidgetData>(inventory, header, actions.over, actions.out, actions.press, actions.press2,
                                    actions.down, actions.available, ItemCondition(), state,
                                    Callback<void(Ref<InventoryWidget>)>());
}

Ref<BagInventoryWidgetData> MakeBagRecord(const Ref<Inventory>& parent, const Ref<Item>& bag,
                                          const CellActions& actions, ItemRelatedWidgetState state) {
    const Ref<Inventory> bagInventory = Inventory::GetInventoryFromBag(bag, parent);
    const Ref<BagInventoryWidgetData> record =
        New<BagInventoryWidgetData>(bagInventory, New<InventoryHeaderWidgetData>(bagInventory, BAG_ICON, bag->id, true),
                                    actions.over, actions.out, actions.press, actions.press2, actions.down,
                                    actions.available, ItemCondition(), state, Callback<void(Ref<InventoryWidget>)>());
    // In bag mode `MultiInventoryWidget` compares this reference with the selected grid's
    // inventory, so it must be the very object the main record holds.
    record->ParentInventory = parent;
    return record;
}

List<Ref<InventoryWidgetData>> RecordsFor(const Ref<Inventory>& inventory, const CellActions& actions, bool addBags,
                                          bool bareHeader, ItemRelatedWidgetState state,
                                          ItemRelatedWidgetState bagState) {
    List<Ref<InventoryWidgetData>> records;
    records.Add(MakeMainRecord(inventory, actions, bareHeader, state));
    if (!addBags) return records;
    for (const Ref<Item>& entry : inventory->Data()->GetInventory()) {
        // Slots may be null, and bags inside bags are not searched. Contents of tool, bag, null,
        // bag give three records with `addBags`: the main one, then the two bags in slot order.
        if (entry && entry->IsBag()) records.Add(MakeBagRecord(inventory, entry, actions, bagState));
    }
    return records;
}

}  // namespace

List<Ref<InventoryWidgetData>> GetWidgetsDataForInventory(
    const Ref<Inventory>& inventory, ItemCellAction over, ItemCellAction out, ItemCellAction press,
    ItemCellAction press2, ItemCellAction down, ItemCondition itemsAvailableCondition, bool addBags,
    bool disableHeaderForFirstWidget, ItemRelatedWidgetState customState, ItemRelatedWidgetState customStateBags) {
    if (!inventory) return {};
    const CellActions actions{over, out, press, press2, down, itemsAvailableCondition};
    return RecordsFor(inventory, actions, addBags, disableHeaderForFirstWidget, customState, customStateBags);
}

List<Ref<InventoryWidgetData>> GetWidgetsDataForMultiInventory(
    const Ref<MultiInventory>& multiInventory, ItemCellAction over, ItemCellAction out, ItemCellAction press,
    ItemCellAction press2, ItemCellAction down, ItemCondition itemsAvailableCondition, bool addBags,
    bool disableFirstHeader, ItemRelatedWidgetState customState, ItemRelatedWidgetState customStateBags) {
    List<Ref<InventoryWidgetData>> records;
    if (!multiInventory) return records;
    const CellActions actions{over, out, press, press2, down, itemsAvailableCondition};
    for (int i = 0; i < multiInventory->inventoryList.Count(); ++i) {
        // Only the main record of the first inventory can lose its header. With two inventories of
        // one bag each, record 0 is bare while records 1 to 3 keep theirs.
        const bool bareHeader = disableFirstHeader && i == 0;
        records.AddRange(
            RecordsFor(multiInventory->inventoryList[i], actions, addBags, bareHeader, customState, customStateBags));
    }
    return records;
}

}  // namespace hollowmere::InventoryWidgetDataHelper
