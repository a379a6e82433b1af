/*
 * Declares the tooltip cell for one needed item, together with the state it carries between draws.
 * Draw starts the inventory subscription and Flush ends it, so a cell that is put away should pass
 * through Flush before it is drawn for something else.
 */
#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class LayoutElement;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class Item;
class UICraftItemCellData;
class UIItemCell;

// One needed item inside a tooltip. It follows the player's inventory, so its owned count stays current.
class UITooltipCraftItemCell : public UIBehaviour {
public:
    void Draw(Ref<UICraftItemCellData> record, Callback<> onChanged, bool isTooltipView, bool drawAsNeedItem);
    void RedrawItem();
    // The handler of the player's inventory changes; the items do not matter.
    void OnInventoryChanged(const List<Ref<Item>>& changedItems);
    void UpdateSize(bool big);
    void Flush();
    void SubscribeToInventoryChanges();
    void UnsubscribeFromInventoryChanges();
    void OnNextItem();
    void OnPrevItem();
    void SetMultiplierValue(int multiplier);
    void TryInitGamepadNavigationItem();

    Ref<MireButton> NextItemButton() const { return nextItemButton; }
    Ref<MireButton> PrevItemButton() const { return prevItemButton; }
    Ref<UIItemCell> ItemCell() const { return itemCell; }
    Ref<GamepadNavigationItem> GetGamepadNavigationItem();

private:
    REFLECTED(UITooltipCraftItemCell);

    void OnCreate() override;
    int OwnedCount() const;

    Callback<> onVariableItemChanged;
    Weak<UIItemCell> itemCell;
    Weak<MireButton> nextItemButton;
    Weak<MireButton> prevItemButton;
    Weak<TextLabel> runesLabel;
    Vector2 defaultLayoutSize{24, 24};
    // The same width as the default size and twice its height.
    Vector2 bigLayoutSize{24, 48};
    Weak<LayoutElement> layoutElement;
    // True while the two inventory handlers are registered, which keeps them from being added
    // twice.
    bool subscribedToInventoryChanges = false;
    int currentMultiplier = 1;
    Ref<UICraftItemCellData> data;
    // Set by the last Draw and read by Flush to decide whether the size must go back.
    bool isBig = false;
    // True shows owned against needed counts, false plain counts. Flush puts it back to true.
    bool drawAsNeedItem = true;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
};

}  // namespace hollowmere
