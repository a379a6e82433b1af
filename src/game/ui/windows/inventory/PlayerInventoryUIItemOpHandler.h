#pragma once

#include "game/Prelude.h"
#include "game/ui/windows/inventory/InventoryUIItemMoveOpHandler.h"

namespace hollowmere {

class BagInventoryWidgetData;
class Inventory;
class Item;
class ItemDef;
class MultiInventoryWidgetData;
class PlayerData;
class UIContextMenuWindowWidgetData;
class UIItemCell;

// What a press on one of the player's cells does: equip, use, open a bag and the rest.
class PlayerInventoryUIItemOpHandler : public Object {
public:
    void Construct(Ref<PlayerData> player, Ref<MultiInventoryWidgetData> multiInventoryWidgetData = {});

    void OnPlayerInvItemPressed(Ref<UIItemCell> cell);
    void OnPlayerInvItemPressed2(Ref<UIItemCell> cell);
    void OnPlayerInventoryPressedDown(Ref<UIItemCell> cell);
    void ShowBag(Ref<UIItemCell> cell);
    void HideBag();
    bool IsShownBag(Ref<Item> item) const;
    bool PlayerItemsAvailabilityCondition(Ref<Item> item) const;
    bool ShownBagItemsAvailabilityCondition(Ref<Item> item) const;
    bool ToolBeltItemsAvailabilityCondition(Ref<Item> item) const;
    void TryEquipItem(Ref<UIItemCell> cell);
    void TryUnEquipItem(Ref<UIItemCell> cell);
    void TryUseItem(Ref<UIItemCell> cell);
    void TrySetInteractingItem(Ref<UIItemCell> cell);
    void TryDestroyItem(Ref<UIItemCell> cell);
    bool TryPinItemToHotBar(Ref<UIItemCell> cell);
    // The weapon or armour just put on is worn at once when a fight is on.
    static void SyncFightEquipment(const Ref<ItemDef>& equippedDef);

    // The entries of the cell's context menu; the destroy entry comes only with the menu itself.
    List<Ref<UIContextMenuWindowWidgetData>> ContextMenuOptions(const Ref<UIItemCell>& cell, bool withDestroy);

    bool IsBagShown() const { return isBagShown; }
    Ref<BagInventoryWidgetData> GetBagInventoryWidgetData() const { return bagInventoryWidgetData; }

    Callback<void(Ref<Item>)> onBagHide;
    Callback<void(Ref<Item>)> onBagShow;

private:
    Ref<Inventory> SelectedInventory() const;
    Ref<Inventory> ShownBagInventory() const;
    Ref<Inventory> FindOrMakeBagInventory(const Ref<Item>& bag) const;
    void OpenContextMenu(const Ref<UIItemCell>& cell);
    Callback<> ThenCloseMenu(void (PlayerInventoryUIItemOpHandler::*action)(Ref<UIItemCell>),
                             const Ref<UIItemCell>& cell);

    Ref<PlayerData> playerData;
    Ref<MultiInventoryWidgetData> playerMultiInventoryWidgetData;
    bool isBagShown = false;
    Ref<BagInventoryWidgetData> bagInventoryWidgetData;
    Ref<Item> shownBag;
    Ref<Inventory> shownBagInventory;
    std::shared_ptr<InventoryUIItemMoveOpHandler> bagMoveOp;
};

}  // namespace hollowmere
