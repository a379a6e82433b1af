#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/inventory/InventoryUIItemMoveOpHandler.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

class BagInventoryWidgetData;
class Inventory;
class InventoryWidget;
class InventoryWidgetData;
class Item;
class MoneyWidget;
class MoneyWidgetData;
class MultiInventory;
class MultiInventoryWidget;
class MultiInventoryWidgetData;
class UIWorkerIcon;
class WgoData;

// Both sides of a chest: the player's pockets and bags (then the zone's other storages, greyed) on the left, the
// chest and its bags on the right, and the one move rule between the selected grid of each side.
class UIBaseChestWindowData : public MireWidgetDataBase {
public:
    // `worldZoneMultiInventory` is the other storages of the player's zone, or none outside a zone.
    void Construct(Ref<Inventory> player, Ref<MultiInventory> worldZoneMultiInventory, Ref<WgoData> wgoData);

    bool ItemAvailabilityConditionLeft(const Ref<Item>& item) const;
    bool ItemAvailabilityConditionRight(const Ref<Item>& item) const;
    bool ChestBlocksPlayer() const;
    // A bag that appeared in one side's inventory gets its grid on that side.
    void OnBagAdded(const Ref<Item>& bag, const Ref<MultiInventoryWidgetData>& targetData,
                    const Ref<Inventory>& parentInventory, ItemCellAction over, ItemCellAction out,
                    ItemCellAction press, ItemCellAction press2, ItemCondition itemsAvailableCondition);

    Ref<Inventory> playerInventory;
    Ref<Inventory> wgoInventory;
    Ref<WgoData> Chest;
    Ref<MultiInventoryWidgetData> FirstMultiInventoryData;
    Ref<MultiInventoryWidgetData> SecondMultiInventoryData;
    // None when the chest takes nothing from the player.
    Callback<> OnMoveAllSimilarItemFromPlayerToChest;
    Ref<MoneyWidgetData> MoneyWidgetData;
    std::shared_ptr<InventoryUIItemMoveOpHandler> moveOpHandler;

private:
    REFLECTED(UIBaseChestWindowData);

    Ref<Inventory> SelectedInventory(const Ref<MultiInventoryWidgetData>& side) const;
    Ref<Item> SelectedBag(const Ref<MultiInventoryWidgetData>& side) const;
    void BuildPlayerSide(const Ref<MultiInventory>& worldZoneMultiInventory);
    void BuildChestSide();
    void LinkSelections();
    void SubscribeBagEvents();
    void OnPlayerBagAdded(Ref<Item> bag);
    void OnChestBagAdded(Ref<Item> bag);
    void OnPlayerBagRemoved(Ref<Item> bag);
    void OnChestBagRemoved(Ref<Item> bag);
    void UnsubscribePlayerBagEvents();
    void UnsubscribeChestBagEvents();
    ItemCellAction MoveAction(void (InventoryUIItemMoveOpHandler::*press)(Ref<UIItemCell>)) const;
};

class UIBaseChestWindow : public MireWindow<UIBaseChestWindowData> {
public:
    using MireWindow::Open;
    using MireWindow::PrintTips;
    void Open(Ref<UIBaseChestWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    virtual bool OnAllToChestPressed();
    bool OnItemPressed2();
    void UpdateGamepadDependentStuffBasic();
    void TryAddMoveAllSimilarItemsTip(List<MireGameKeyTip>& tips) const;
    void RefreshMoveAllSimilarGamepadTips();

    Ref<MultiInventoryWidget> LeftWidget() const { return leftMultiInventoryWidget; }
    Ref<MultiInventoryWidget> RightWidget() const { return rightMultiInventoryWidget; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIBaseChestWindow);

    static constexpr int CHEST_PAD_GROUP = 1000;

    void UpdateGamepadNavigation();
    void ShowPlayerIcon();

    Weak<MultiInventoryWidget> leftMultiInventoryWidget;
    Weak<MultiInventoryWidget> rightMultiInventoryWidget;
    Weak<TextLabel> headerLeft;
    Weak<TextLabel> headerRight;
    Weak<UIWorkerIcon> playerIcon;
    Weak<MoneyWidget> moneyWidget;
};

// The plain chest.
class UIChestWindow : public UIBaseChestWindow {
private:
    REFLECTED(UIChestWindow);
};

}  // namespace hollowmere
