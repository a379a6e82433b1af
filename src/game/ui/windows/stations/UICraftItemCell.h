#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"

namespace engine {
class LayoutElement;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class Inventory;
class Item;
class ItemDef;
class MultiInventory;
class NeedItemData;
class UIItemCell;
class WgoData;

// The cell of one need: have and need counts, and arrows to switch between the items a group accepts.
class UICraftItemCell : public UIBehaviour {
public:
    void Draw(Ref<UICraftItemCellData> record, Callback<> onVariableItemChanged, bool isTooltipView);
    // Also follows the player's inventory; the changed items do not matter.
    void RedrawItem();
    void SetMultiplierValue(int count);
    // For owners that pool or reuse the cell.
    void Flush();
    void UpdateSize(bool big);
    void OnNextItem();
    void OnPrevItem();

    Ref<MireButton> NextItemButton() const { return nextItemButton; }
    Ref<MireButton> PrevItemButton() const { return prevItemButton; }
    Ref<UIItemCell> ItemCell() const { return itemCell; }
    Ref<GamepadNavigationItem> GetGamepadNavigationItem();
    Ref<UICraftItemCellData> Data() const { return data; }

private:
    REFLECTED(UICraftItemCell);

    void OnCreate() override;
    void TryInitGamepadNavigationItem();
    void SubscribeToInventoryChanges();
    void UnsubscribeFromInventoryChanges();
    void OnPlayerItemsChanged(const List<Ref<Item>>&) { RedrawItem(); }

    Callback<> onVariableItemChanged;
    Weak<UIItemCell> itemCell;
    Weak<MireButton> nextItemButton;
    Weak<MireButton> prevItemButton;
    Weak<SceneObject> variabilityObject;  // shown in tooltips for a need that accepts several items
    Weak<TextLabel> runesLabel;
    Vector2 defaultLayoutSize{36, 36};
    Vector2 bigLayoutSize{36, 52};
    Weak<LayoutElement> layoutElement;
    bool subscribedToInventoryChanges = false;
    Weak<Inventory> subscribedInventory;
    int currentMultiplier = 1;
    Ref<UICraftItemCellData> data;
    bool isBig = false;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    bool navigationBound = false;
};

}  // namespace hollowmere
