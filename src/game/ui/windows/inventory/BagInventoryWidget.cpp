/*
 * Draws the contents of one bag as a grid and keeps it current while the bag or its holder
 * changes. Redraw takes the width from the bag's definition, lets the base class draw the cells
 * and puts the event handlers back afterwards. The flag subscribedInventoryEvents pairs
 * subscribing with unsubscribing, and both work on the inventories of the current record.
 */
#include "game/ui/windows/inventory/BagInventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

REFLECT(BagInventoryWidgetData, InventoryWidgetData) {}

REFLECT(BagInventoryWidget, InventoryWidget) {
    FIELD(noiseLeft);
    FIELD(noiseRight);
    FIELD(noiseColorActive);
    FIELD(noiseColorInactive);
}

Ref<BagInventoryWidgetData> BagInventoryWidget::CastedData() const { return As<BagInventoryWidgetData>(data); }

void BagInventoryWidget::Redraw() {
    const Ref<Inventory> bag = ShownInventory();
    if (!bag) return;
    // The handlers come off before the base redraw, and the call after it puts them back; that
    // call does nothing if they are already on.
    UnsubscribeFromInventoryEvents();
    // Set ahead of the base redraw, so that it runs with this bag's width. A bag without a
    // definition keeps the previous column count.
    if (const Ref<ItemDef> definition = bag->Data()->Definition()) SetColumnCount(definition->bagSizeX);
    InventoryWidget::Redraw();
    SubscribeToInventoryEvents();
    // Brought to the front of the sibling order, so that they are drawn behind the cells.
    for (const Weak<Image>& noise : {noiseLeft, noiseRight}) {
        if (noise) noise->GetTransform()->SetAsFirstSibling();
    }
}

void BagInventoryWidget::UpdateItemRelatedWidgetStateForWidget() {
    InventoryWidget::UpdateItemRelatedWidgetStateForWidget();
    const ItemRelatedWidgetState state = GetItemRelatedWidgetState();
    // Any state other than these two gets the inactive colour.
    const bool active = state == ItemRelatedWidgetState::Default || state == ItemRelatedWidgetState::Selected;
    for (const Weak<Image>& noise : {noiseLeft, noiseRight}) {
        if (noise) noise->SetColor(active ? noiseColorActive : noiseColorInactive);
    }
}

// A bag is redrawn both when its own slots change and when the inventory that holds it does.
void BagInventoryWidget::SubscribeToInventoryEvents() {
    const Ref<BagInventoryWidgetData> bagData = CastedData();
    // Nothing is subscribed unless both inventories are there. The flag stops a second call from
    // adding the same four handlers again, two for each inventory.
    if (subscribedInventoryEvents || !bagData || !bagData->ParentInventory || !bagData->inventory) return;
    subscribedInventoryEvents = true;
    for (const Ref<Inventory>& followed : {bagData->ParentInventory, bagData->inventory}) {
        followed->OnItemsAdd.Add(this, &BagInventoryWidget::OnShownInventoryChanged);
        followed->OnItemsRemove.Add(this, &BagInventoryWidget::OnShownInventoryChanged);
    }
}

// The inventories are found through the current record, so this has to run while the record still
// holds the ones that were subscribed to.
void BagInventoryWidget::UnsubscribeFromInventoryEvents() {
    const Ref<BagInventoryWidgetData> bagData = CastedData();
    if (!subscribedInventoryEvents || !bagData || !bagData->ParentInventory) return;
    subscribedInventoryEvents = false;
    for (const Ref<Inventory>& followed : {bagData->ParentInventory, bagData->inventory}) {
        if (!followed) continue;
        followed->OnItemsAdd.Remove(this, &BagInventoryWidget::OnShownInventoryChanged);
        followed->OnItemsRemove.Remove(this, &BagInventoryWidget::OnShownInventoryChanged);
    }
}

void BagInventoryWidget::TestDraw() {
    const Ref<Inventory> pockets = Inventory::GetDefault();
    const Ref<Item> universal = New<Item>("bag_universal", 1);
    const Ref<Item> tools = New<Item>("bag_tools", 1);
    // Both bags go into the pockets first, because the pockets are then passed as the holder when
    // each bag's inventory is asked for. The second bag is filled too, but only the first is
    // drawn.
    pockets->AddItemToInventory(universal);
    pockets->AddItemToInventory(tools);
    const Ref<Inventory> first = Inventory::GetInventoryFromBag(universal, pockets);
    if (!first) return;
    for (const char* id : {"axe_0", "shovel_0"}) first->AddItemToInventory(New<Item>(id, 1));
    first->AddItemToInventory(New<Item>("leaf", 12));
    first->AddItemToInventory(New<Item>("carrot", 5));
    if (const Ref<Inventory> second = Inventory::GetInventoryFromBag(tools, pockets)) {
        for (const char* id : {"axe_1", "shovel_1"}) second->AddItemToInventory(New<Item>(id, 1));
    }
    const Ref<BagInventoryWidgetData> record = New<BagInventoryWidgetData>(
        first, New<InventoryHeaderWidgetData>(first, "comm-header_2-type_icon-simple_bag", universal->id, true),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ItemRelatedWidgetState::Default, nullptr);
    // Has to be set before Draw, as SubscribeToInventoryEvents gives up on a record without a
    // parent inventory.
    record->ParentInventory = pockets;
    Draw(record);
}

}  // namespace hollowmere
