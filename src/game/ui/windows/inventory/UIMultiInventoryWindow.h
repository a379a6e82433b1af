#pragma once

#include <functional>

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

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

    // The text id that says, when none of the items shown can be picked, what the picker wants and where it is got.
    const std::string& NothingToPickTextId() const { return nothingToPickTextId; }
    void SetNothingToPickTextId(std::string textId) { nothingToPickTextId = std::move(textId); }
    bool CanPick(const Ref<Item>& item) const;

private:
    REFLECTED(UIMultiInventoryWindowData);

    Ref<MultiInventoryWidgetData> multiInventoryWidgetData;
    Ref<MultiInventory> multiInventory;
    ItemCondition canPick;
    std::string nothingToPickTextId;
};

class UIMultiInventoryWindow : public MireWindow<UIMultiInventoryWindowData> {
public:
    using MireWindow::Open;
    // Opens lit on the first good it can take, so that the first Return picks what the player sees lit.
    void Open(Ref<UIMultiInventoryWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    Ref<MultiInventoryWidget> GetMultiInventoryWidget() const { return multiInventoryWidget; }
    Ref<TextLabel> NothingToPickLabel() const { return nothingToPickLabel; }

protected:
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIMultiInventoryWindow);

    void UpdateGamepadNavigation();
    void DrawNothingToPick();
    bool OffersAnything() const;
    bool ReturnPicks(const Ref<GamepadNavigationItem>& litItem) const;
    Ref<UIItemCell> FirstPickableCell() const;
    Ref<UIItemCell> FirstCellWhere(const std::function<bool(const Ref<Item>&)>& holds) const;

    Weak<MultiInventoryWidget> multiInventoryWidget;
    Weak<TextLabel> nothingToPickLabel;  // may be absent
};

}  // namespace hollowmere
