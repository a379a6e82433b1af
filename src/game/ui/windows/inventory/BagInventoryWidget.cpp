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

Ref<BagInventoryWidgetData> BagInventoryWidget::CastedData() const { return As<BagInventoryWidgetData>(Data()); }

void BagInventoryWidget::Redraw() {
    const Ref<Inventory> bag = ShownInventory();
    if (!bag) return;
    UnsubscribeInventoryEvents();
    if (const Ref<ItemDef> definition = bag->Data()->Definition()) SetColumnCount(definition->bagSizeX);
    InventoryWidget::Redraw();
    SubscribeInventoryEvents();
    // Brought to the front of the sibling order, so that they are drawn behind the cells.
    for (const Weak<Image>& noise : {noiseLeft, noiseRight}) {
        if (noise) noise->GetTransform()->SetAsFirstSibling();
    }
    PaintNoise();
}

void BagInventoryWidget::SetWidgetState(ItemRelatedWidgetState state) {
    InventoryWidget::SetWidgetState(state);
    PaintNoise();
}

void BagInventoryWidget::PaintNoise() {
    const ItemRelatedWidgetState state = Data() ? Data()->currentWidgetState : ItemRelatedWidgetState::Default;
    const bool active = state == ItemRelatedWidgetState::Default || state == ItemRelatedWidgetState::Selected;
    for (const Weak<Image>& noise : {noiseLeft, noiseRight}) {
        if (noise) noise->SetColor(active ? noiseColorActive : noiseColorInactive);
    }
}

// A bag is redrawn both when its own slots change and when the inventory that holds it does.
void BagInventoryWidget::SubscribeInventoryEvents() {
    InventoryWidget::SubscribeInventoryEvents();
    const Ref<BagInventoryWidgetData> bagData = CastedData();
    if (!bagData || !bagData->ParentInventory || subscribedParent == bagData->ParentInventory) return;
    subscribedParent = bagData->ParentInventory;
    subscribedParent->OnItemsAdd.Add(this, &BagInventoryWidget::OnInventoryChanged);
    subscribedParent->OnItemsRemove.Add(this, &BagInventoryWidget::OnInventoryChanged);
}

void BagInventoryWidget::UnsubscribeInventoryEvents() {
    InventoryWidget::UnsubscribeInventoryEvents();
    if (!subscribedParent) return;
    subscribedParent->OnItemsAdd.Remove(this, &BagInventoryWidget::OnInventoryChanged);
    subscribedParent->OnItemsRemove.Remove(this, &BagInventoryWidget::OnInventoryChanged);
    subscribedParent = {};
}

void BagInventoryWidget::TestDraw() {
    const Ref<Inventory> pockets = Inventory::GetDefault();
    const Ref<Item> universal = New<Item>("bag_universal", 1);
    const Ref<Item> tools = New<Item>("bag_tools", 1);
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
    record->ParentInventory = pockets;
    Draw(record);
}

}  // namespace hollowmere
