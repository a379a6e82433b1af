/*
 * Draws one ingredient cell from a record and redraws it when the player's inventory changes or
 * another variant is picked. Draw stores the record, subscribes to the inventory and calls
 * RedrawItem, which builds a temporary Item and hands it to the inner cell. The next and previous
 * handlers move the record's current item, redraw, and only then notify the owner. Flush ends the
 * subscription and resets the cell for its next use, and a flag keeps subscribing and
 * unsubscribing paired.
 */
#include "game/ui/tooltips/widgets/UITooltipCraftItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/PartVisibility.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"
#include "game/ui/windows/stations/UIMixInfoWidget.h"

namespace hollowmere {

namespace {

// Gives null when there is no player data, so callers check the result before they touch its
// events.
Ref<Inventory> PlayerInventory() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetInventory() : nullptr;
}

}  // namespace

REFLECT(UITooltipCraftItemCell, UIBehaviour) {
    FIELD(itemCell);
    FIELD(nextItemButton);
    FIELD(prevItemButton);
    FIELD(runesLabel);
    FIELD(defaultLayoutSize);
    FIELD(bigLayoutSize);
    FIELD(layoutElement);
}

void UITooltipCraftItemCell::OnCreate() {
    UIBehaviour::OnCreate();
    if (nextItemButton) nextItemButton->onClick.Add(this, &UITooltipCraftItemCell::OnNextItem);
    if (prevItemButton) prevItemButton->onClick.Add(this, &UITooltipCraftItemCell::OnPrevItem);
    TryInitGamepadNavigationItem();
}

void UITooltipCraftItemCell::Draw(Ref<UICraftItemCellData> record, Callback<> onChanged, bool isTooltipView,
                                  bool drawAsNeedItem) {
    // Stored first, because everything below reads it. The record must not be null here: its
    // variants and runes are read at once.
    data = std::move(record);
    this->drawAsNeedItem = drawAsNeedItem;
    onVariableItemChanged = std::move(onChanged);
    SubscribeToInventoryChanges();

    // One variant leaves nothing to step to, so the arrows need at least two. A tooltip view hides
    // them even then.
    const bool hasAlternatives = data->itemVariants.Count() >= 2;
    SetPartShown(nextItemButton, hasAlternatives && !isTooltipView);
    SetPartShown(prevItemButton, hasAlternatives && !isTooltipView);
    GetSceneObject()->SetActive(true);
    if (runesLabel) {
        runesLabel->SetText(data->runesStr);
        SetPartShown(runesLabel, !data->runesStr.empty());
    }
    RedrawItem();

    const Ref<ItemDef> definition = data->currentItem ? data->currentItem->GetItemDef() : nullptr;
    // Remembered so that Flush knows whether the layout has to shrink back.
    isBig = definition && definition->itemSize == ItemSize::Big;
    UpdateSize(isBig);
}

void UITooltipCraftItemCell::OnInventoryChanged(const List<Ref<Item>>&) { RedrawItem(); }

void UITooltipCraftItemCell::RedrawItem() {
    if (!data || !data->currentItem || !itemCell) return;
    // The shown item is a new one that carries the needed count, worked out with the record's
    // WgoData, so the record's own item is not handed to the cell.
    const Ref<Item> shown = New<Item>(data->currentItem->id, data->currentItem->GetCount(data->WgoData));
    if (drawAsNeedItem) {
        itemCell->Draw(shown, true, OwnedCount(), false, currentMultiplier, false, 0, true, false, false,
                       ItemRelatedWidgetState::Default);
    } else {
        // Plain mode passes -1 in the place where the owned count goes above, and then has the
        // count label written as for a regular item.
        itemCell->Draw(shown, false, -1, false, currentMultiplier, false, 0, true, false, true,
                       ItemRelatedWidgetState::Default);
        itemCell->UpdateCountLabelAsRegularItem(currentMultiplier);
    }
    // With several variants the star is hidden whichever of them is current.
    if (data->itemVariants.Count() > 1) SetPartShown(itemCell->StarIcon(), false);
    itemCell->SetNativeSizeForIcon();
}

// A worn tool counts as one when some stock holds it with enough durability left.
int UITooltipCraftItemCell::OwnedCount() const {
    const Ref<MultiInventory> stock = data->MultiInventory;
    if (!stock) return 0;
    const std::string& id = data->currentItem->id;
    // A durability need turns the count into yes or no: three good tools still give 1, and none
    // gives 0. Without such a need the full total is returned.
    if (data->needDurability > 0) return stock->HasItemWithEnoughDurability(id, data->needDurability) ? 1 : 0;
    return stock->GetTotalCount(id);
}

void UITooltipCraftItemCell::UpdateSize(bool big) {
    if (!layoutElement) return;
    // These are minimum sizes. With the default fields a big item asks for 24 by 48 and others for
    // 24 by 24.
    const Vector2 size = big ? bigLayoutSize : defaultLayoutSize;
    layoutElement->SetMinWidth(size.x);
    layoutElement->SetMinHeight(size.y);
}

// The record itself stays in data until the next Draw replaces it; the callback, multiplier, mode
// and subscription are reset here.
void UITooltipCraftItemCell::Flush() {
    onVariableItemChanged = {};
    currentMultiplier = 1;
    drawAsNeedItem = true;
    SetPartShown(nextItemButton, false);
    SetPartShown(prevItemButton, false);
    UnsubscribeFromInventoryChanges();
    // Tested before the flag is cleared, as the flag is the only sign that the size was enlarged.
    if (isBig) UpdateSize(false);
    isBig = false;
}

void UITooltipCraftItemCell::SubscribeToInventoryChanges() {
    // Draw can run many times on one cell. Without this check each run would add the handlers
    // again, and one inventory change would redraw the cell several times.
    if (subscribedToInventoryChanges) return;
    const Ref<Inventory> inventory = PlayerInventory();
    // The flag stays false here, so the next Draw tries again.
    if (!inventory) return;
    inventory->OnItemsAdd.Add(this, &UITooltipCraftItemCell::OnInventoryChanged);
    inventory->OnItemsRemove.Add(this, &UITooltipCraftItemCell::OnInventoryChanged);
    subscribedToInventoryChanges = true;
}

void UITooltipCraftItemCell::UnsubscribeFromInventoryChanges() {
    if (!subscribedToInventoryChanges) return;
    if (const Ref<Inventory> inventory = PlayerInventory()) {
        inventory->OnItemsAdd.Remove(this, &UITooltipCraftItemCell::OnInventoryChanged);
        inventory->OnItemsRemove.Remove(this, &UITooltipCraftItemCell::OnInventoryChanged);
    }
    // Cleared even when the inventory is gone, so that a later Draw can subscribe anew.
    subscribedToInventoryChanges = false;
}

void UITooltipCraftItemCell::OnNextItem() {
    if (!data) return;
    data->NextItem();
    RedrawItem();
    // Called through a local copy, because the callback may draw or flush this cell and so replace
    // the member while it is still running.
    if (const Callback<> changed = onVariableItemChanged) changed();
}

void UITooltipCraftItemCell::OnPrevItem() {
    if (!data) return;
    data->PrevItem();
    RedrawItem();
    if (const Callback<> changed = onVariableItemChanged) changed();
}

void UITooltipCraftItemCell::SetMultiplierValue(int multiplier) {
    // Kept for later redraws as well, since RedrawItem passes it to the cell each time.
    currentMultiplier = multiplier;
    if (itemCell) itemCell->OnMultiplierChange(multiplier, false);
}

Ref<GamepadNavigationItem> UITooltipCraftItemCell::GetGamepadNavigationItem() {
    // Tries the setup itself, so the caller does not depend on OnCreate having run.
    TryInitGamepadNavigationItem();
    return gamepadNavigationItem;
}

void UITooltipCraftItemCell::TryInitGamepadNavigationItem() {
    // Once the component is found, later calls leave its callbacks as they are.
    if (gamepadNavigationItem) return;
    gamepadNavigationItem = GetComponent<GamepadNavigationItem>();
    if (!gamepadNavigationItem || !itemCell) return;
    const Ref<UIItemCell> cell = itemCell;
    gamepadNavigationItem->SetCallbacks({cell, &UIItemCell::OnGamepadOver}, {cell, &UIItemCell::OnGamepadOut},
                                        {cell, &UIItemCell::OnGamepadPress});
}

REFLECT(UITooltipMixItemCell, UIBehaviour) {
    FIELD(uiItemCell);
    FIELD(runesLabel);
}

}  // namespace hollowmere
