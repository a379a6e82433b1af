/*
 * Shows one ingredient of a craft and lets the player switch between the items that can fill it.
 * The record turns the need into a list of variants, keeps the index of the chosen one and counts
 * the stock of it. The cell draws that choice through its inner item cell and passes the arrows on
 * to the record. Draw takes the record, subscribes to the player's inventory and redraws; later
 * changes of that inventory redraw the item again. Flush ends the subscription, so an owner that
 * puts the cell aside has to call it.
 */
#include "game/ui/windows/stations/UICraftItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UICraftItemCellData, Object) {}

REFLECT(UICraftItemCell, UIBehaviour) {
    FIELD(itemCell);
    FIELD(nextItemButton);
    FIELD(prevItemButton);
    FIELD(variabilityObject);
    FIELD(runesLabel);
    FIELD(defaultLayoutSize);
    FIELD(bigLayoutSize);
    FIELD(layoutElement);
}

// The record

void UICraftItemCellData::Construct(Ref<NeedItemData> need, Ref<hollowmere::MultiInventory> multiInventory,
                                    Callback<> onItemChanged, float neededDurability, std::string runes,
                                    Ref<hollowmere::WgoData> wgoData) {
    runesStr = std::move(runes);
    needDurability = neededDurability;
    MultiInventory = std::move(multiInventory);
    WgoData = std::move(wgoData);
    itemVariants = {};
    FillItemVariants(need);
    // A group that yields no item still leaves one entry, the need itself, so First below has
    // something to return. For a null need that entry is null too.
    if (itemVariants.IsEmpty()) itemVariants.Add(need);
    currentItem = itemVariants.First();
    currentItemIndex = 0;
    initialItem = std::move(need);
    OnItemChanged = std::move(onItemChanged);
}

void UICraftItemCellData::Construct(Ref<NeedItemData> need, Ref<hollowmere::MultiInventory> multiInventory,
                                    Callback<> onItemChanged, float neededDurability, bool drawRunes,
                                    Ref<hollowmere::WgoData> wgoData) {
    Construct(std::move(need), std::move(multiInventory), std::move(onItemChanged), neededDurability, std::string(),
              std::move(wgoData));
    // The delegated call has just set currentItem to the first variant; asked any earlier, there
    // would be no item to read the runes from.
    if (drawRunes) runesStr = GetRunesFromCurrentItem();
}

void UICraftItemCellData::FillItemVariants(const Ref<NeedItemData>& need) {
    if (!need) return;
    if (!need->IsGroup()) {
        itemVariants.Add(need);
        return;
    }
    List<Ref<ItemDef>> groupItems;
    if (need->TryGetGroupItemDefs(groupItems)) FormCraftItemCellDataForGroupItem(need, groupItems);
}

// The items in stock lead, each part in the group's own order.
void UICraftItemCellData::FormCraftItemCellDataForGroupItem(const Ref<NeedItemData>& groupNeed,
                                                            const List<Ref<ItemDef>>& groupItems) {
    List<Ref<NeedItemData>> held;
    List<Ref<NeedItemData>> missing;
    for (const Ref<ItemDef>& item : groupItems) {
        if (!item) continue;
        const auto variant = New<NeedItemData>(item->id, groupNeed->count);
        (HasVariantInInventory(variant) ? held : missing).Add(variant);
    }
    // In a group of A, B and C with only B and C in stock, `held` is B, C and `missing` is A. The
    // list then reads B, C, A, and Construct chooses B.
    itemVariants.AddRange(held);
    itemVariants.AddRange(missing);
}

// One piece is enough, whatever count the variant asks for: the answer serves to order the
// variants, not to allow the craft.
bool UICraftItemCellData::HasVariantInInventory(const Ref<NeedItemData>& variant) const {
    return MultiInventory && variant && MultiInventory->GetTotalCount(variant->id) > 0;
}

std::string UICraftItemCellData::GetRunesFromCurrentItem() const {
    if (!currentItem || currentItem->IsGroup()) return {};
    const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(currentItem->id);
    return definition ? definition->GetRunesAsString() : std::string();
}

int UICraftItemCellData::HaveCount() const {
    if (!MultiInventory || !currentItem) return 0;
    // A worn item gives a yes or no rather than a number: five items with durability enough still
    // count as 1.
    if (IsDurabilityNeed()) return MultiInventory->HasItemWithEnoughDurability(currentItem->id, needDurability) ? 1 : 0;
    return MultiInventory->GetTotalCount(currentItem->id);
}

void UICraftItemCellData::NextItem() {
    const int count = itemVariants.Count();
    SelectVariant(currentItemIndex + 1 >= count ? 0 : currentItemIndex + 1);
}

// Wraps from the first variant to the last: with 3 variants, index 0 goes to 2. An empty list
// gives -1, which SelectVariant turns away before using it.
void UICraftItemCellData::PrevItem() {
    const int count = itemVariants.Count();
    SelectVariant(currentItemIndex <= 0 ? count - 1 : currentItemIndex - 1);
}

void UICraftItemCellData::SelectVariant(int index) {
    if (itemVariants.IsEmpty()) return;
    // Index and item change together and before the action runs, so a listener that reads
    // currentItem sees the new choice.
    currentItemIndex = index;
    currentItem = itemVariants[index];
    // Held as a copy: the action may replace the record's own.
    const Callback<> onChanged = OnItemChanged;
    onChanged();
}

// The cell

void UICraftItemCell::OnCreate() {
    TryInitGamepadNavigationItem();
    if (nextItemButton) nextItemButton->onClick.Add(this, &UICraftItemCell::OnNextItem);
    if (prevItemButton) prevItemButton->onClick.Add(this, &UICraftItemCell::OnPrevItem);
}

// Can run before OnCreate, through GetGamepadNavigationItem, and tries again on later calls until
// both the navigation item and the item cell are there. The flag then keeps the callbacks from
// being set twice.
void UICraftItemCell::TryInitGamepadNavigationItem() {
    if (navigationBound) return;
    gamepadNavigationItem = GetComponent<class GamepadNavigationItem>();
    if (!gamepadNavigationItem || !itemCell) return;
    navigationBound = true;
    const Ref<UIItemCell> cell = itemCell;
    gamepadNavigationItem->SetCallbacks({cell.Get(), &UIItemCell::OnGamepadOver},
                                        {cell.Get(), &UIItemCell::OnGamepadOut},
                                        {cell.Get(), &UIItemCell::OnGamepadPress});
}

Ref<GamepadNavigationItem> UICraftItemCell::GetGamepadNavigationItem() {
    TryInitGamepadNavigationItem();
    return gamepadNavigationItem;
}

void UICraftItemCell::Draw(Ref<UICraftItemCellData> record, Callback<> onVariableChanged, bool isTooltipView) {
    data = std::move(record);
    onVariableItemChanged = std::move(onVariableChanged);
    SubscribeToInventoryChanges();
    if (!data) return;

    // The arrows need at least two variants and are left out of tooltips, where a need stated as a
    // group shows the variability object instead.
    const bool canCycle = data->itemVariants.Count() >= 2 && !isTooltipView;
    if (nextItemButton) nextItemButton->GetSceneObject()->SetActive(canCycle);
    if (prevItemButton) prevItemButton->GetSceneObject()->SetActive(canCycle);
    const bool isGroup = data->initialItem && data->initialItem->IsGroup();
    if (variabilityObject) variabilityObject->SetActive(isTooltipView && isGroup);

    GetSceneObject()->SetActive(true);
    if (runesLabel) {
        runesLabel->SetText(data->runesStr);
        runesLabel->GetSceneObject()->SetActive(!data->runesStr.empty());
    }
    RedrawItem();
    const Ref<ItemDef> definition = data->currentItem ? data->currentItem->GetItemDef() : nullptr;
    // Kept in a field so that Flush knows whether there is a size to put back. With the default
    // sizes a big item makes the cell 36 by 52 instead of 36 by 36.
    isBig = definition && definition->itemSize == ItemSize::Big;
    UpdateSize(isBig);
}

void UICraftItemCell::RedrawItem() {
    if (!data || !data->currentItem || !itemCell) return;
    const Ref<NeedItemData> need = data->currentItem;
    const auto item = New<Item>(need->id, need->GetCount(data->WgoData));
    itemCell->Draw(item, true, data->HaveCount(), false, currentMultiplier, false, 0, true, false, false,
                   ItemRelatedWidgetState::NotSet, false);
    itemCell->SetShowMouseSelectionFrame(false);
    // A recipe's description sits right above its ingredients: a tooltip below them leaves it readable.
    itemCell->SetTooltipPlacementPriority(TooltipPlacementPriority::BottomRight);
    itemCell->SetNativeSizeForIcon();
}

// Remembered as well as passed on, because RedrawItem draws the item anew with currentMultiplier.
void UICraftItemCell::SetMultiplierValue(int count) {
    currentMultiplier = count;
    if (itemCell) itemCell->OnMultiplierChange(count, false);
}

void UICraftItemCell::Flush() {
    onVariableItemChanged = {};
    currentMultiplier = 1;
    if (nextItemButton) nextItemButton->GetSceneObject()->SetActive(false);
    if (prevItemButton) prevItemButton->GetSceneObject()->SetActive(false);
    UnsubscribeFromInventoryChanges();
    if (isBig) UpdateSize(false);
    isBig = false;
}

void UICraftItemCell::UpdateSize(bool big) {
    if (!layoutElement) return;
    const Vector2 size = big ? bigLayoutSize : defaultLayoutSize;
    layoutElement->SetMinWidth(size.x);
    layoutElement->SetMinHeight(size.y);
}

// The record moves first and tells its own listener, then the cell redraws, and the cell's owner
// hears last. The owner therefore finds the new item already drawn.
void UICraftItemCell::OnNextItem() {
    if (!data) return;
    data->NextItem();
    RedrawItem();
    const Callback<> onChanged = onVariableItemChanged;
    onChanged();
}

void UICraftItemCell::OnPrevItem() {
    if (!data) return;
    data->PrevItem();
    RedrawItem();
    const Callback<> onChanged = onVariableItemChanged;
    onChanged();
}

void UICraftItemCell::SubscribeToInventoryChanges() {
    if (subscribedToInventoryChanges) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without a player or an inventory the flag stays false, so the next Draw tries again.
    if (!player || !player->inventory) return;
    player->inventory->OnItemsAdd.Add(this, &UICraftItemCell::OnPlayerItemsChanged);
    player->inventory->OnItemsRemove.Add(this, &UICraftItemCell::OnPlayerItemsChanged);
    // Remembered because the handlers have to come off this same inventory later, even if the
    // player data holds another one by then.
    subscribedInventory = player->inventory;
    subscribedToInventoryChanges = true;
}

void UICraftItemCell::UnsubscribeFromInventoryChanges() {
    if (!subscribedToInventoryChanges) return;
    subscribedToInventoryChanges = false;
    const Ref<Inventory> inventory = subscribedInventory;
    subscribedInventory = {};
    if (!inventory) return;
    inventory->OnItemsAdd.Remove(this, &UICraftItemCell::OnPlayerItemsChanged);
    inventory->OnItemsRemove.Remove(this, &UICraftItemCell::OnPlayerItemsChanged);
}

}  // namespace hollowmere
