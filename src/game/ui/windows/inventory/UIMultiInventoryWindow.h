#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace hollowmere {

class MultiInventory;
class MultiInventoryWidget;
class MultiInventoryWidgetData;
class PlayerData;

// The player's inventory (and, when asked, the storages of the zone around) to pick one item from.
class UIMultiInventoryWindowData : public MireWidgetDataBase {
public:
    // The caller takes the item in `onCellClicked` and closes the window there: a click alone never closes it.
    void Construct(const Ref<PlayerData>& playerData, ItemCellAction onCellClicked,
                   ItemCondition itemsAvailableCondition, bool addCurrentPlayerWorldZone,
                   std::string customHeaderId = {}, Callback<std::string(Ref<Item>)> extraRedTooltipLocIdProvider = {});
    // Picks from those stores, in their order.
    void Construct(Ref<MultiInventory> stores, ItemCellAction onCellClicked, ItemCondition itemsAvailableCondition,
                   std::string customHeaderId = {}, Callback<std::string(Ref<Item>)> extraRedTooltipLocIdProvider = {});

    Ref<MultiInventoryWidgetData> GetMultiInventoryWidgetData() const { return multiInventoryWidgetData; }
    Ref<MultiInventory> GetMultiInventory() const { return multiInventory; }

private:
    REFLECTED(UIMultiInventoryWindowData);

    Ref<MultiInventoryWidgetData> multiInventoryWidgetData;
    Ref<MultiInventory> multiInventory;
};

class UIMultiInventoryWindow : public MireWindow<UIMultiInventoryWindowData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void UpdateGamepadDependentStuff() override;

    Ref<MultiInventoryWidget> GetMultiInventoryWidget() const { return multiInventoryWidget; }

private:
    REFLECTED(UIMultiInventoryWindow);

    void UpdateGamepadNavigation();

    Weak<MultiInventoryWidget> multiInventoryWidget;
};

}  // namespace hollowmere
