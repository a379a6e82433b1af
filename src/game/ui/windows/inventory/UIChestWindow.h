#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/inventory/InventoryUIItemMoveOpHandler.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

class Inventory;
class InventoryWidget;
class InventoryWidgetData;
class Item;
class MultiInventory;
class WgoData;

// Both sides of a chest: the player's pockets on the left, the chest on the right, and the one move rule between them.
class UIBaseChestWindowData : public MireWidgetDataBase {
public:
    // `worldZoneMultiInventory` is the other storages of the player's zone, or none outside a zone.
    void Construct(Ref<Inventory> player, Ref<MultiInventory> worldZoneMultiInventory, Ref<WgoData> wgoData);

    bool ItemAvailabilityConditionLeft(const Ref<Item>& item) const;
    bool ItemAvailabilityConditionRight(const Ref<Item>& item) const;
    bool ChestBlocksPlayer() const;

    Ref<Inventory> playerInventory;
    Ref<Inventory> wgoInventory;
    Ref<WgoData> Chest;
    Ref<InventoryWidgetData> FirstInventoryData;
    Ref<InventoryWidgetData> SecondInventoryData;
    // None when the chest takes nothing from the player.
    Callback<> OnMoveAllSimilarItemFromPlayerToChest;
    std::shared_ptr<InventoryUIItemMoveOpHandler> moveOpHandler;

private:
    REFLECTED(UIBaseChestWindowData);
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

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIBaseChestWindow);

    static constexpr int POCKETS_PAD_GROUP = 0;
    static constexpr int CHEST_PAD_GROUP = 1000;

    void ApplyPadGroups();
    static void SetPadGroup(const Ref<InventoryWidget>& grid, int group);
    void SubscribeGridRedraws();
    void UnsubscribeGridRedraws();

    Weak<InventoryWidget> leftInventoryWidget;
    Weak<InventoryWidget> rightInventoryWidget;
    Weak<TextLabel> headerLeft;
    Weak<TextLabel> headerRight;
};

// The plain chest.
class UIChestWindow : public UIBaseChestWindow {
private:
    REFLECTED(UIChestWindow);
};

// The chest at either end of a conveyor line.
class UIConveyorChestWindow : public UIBaseChestWindow {
private:
    REFLECTED(UIConveyorChestWindow);
};

// The store of the garden bags on a conveyor line.
class UIConveyorVegetablesChestWindow : public UIBaseChestWindow {
private:
    REFLECTED(UIConveyorVegetablesChestWindow);
};

// The pallet of wine and beer on a conveyor line.
class UIConveyorWineChestWindow : public UIBaseChestWindow {
private:
    REFLECTED(UIConveyorWineChestWindow);
};

}  // namespace hollowmere
