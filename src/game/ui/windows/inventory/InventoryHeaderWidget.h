#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class Inventory;
class Item;

// What a grid's header shows: a name and an icon, drawn active or not.
class InventoryHeaderWidgetData : public MireWidgetDataBase {
public:
    // Without an inventory, icon or title the header shows only its decoration.
    void Construct() {}
    void Construct(Ref<Inventory> shown, std::string iconId, std::string customHeader = {},
                   bool activeViewState = false, Callback<> moveAllSimilar = {});

    bool isActiveViewState = false;
    bool drawHeader = true;
    Ref<Inventory> inventory;
    std::string headerIconId;
    // A text id; without one the title is the inventory's own name.
    std::string customHeaderId;
    Callback<> OnMoveAllSimilarItemFromPlayerToChest;

private:
    REFLECTED(InventoryHeaderWidgetData);
};

// The title and icon above a grid, with the button that moves every kind the target inventory already holds. The
// button is for the pointer only: with a pad the window's own key does the same.
class InventoryHeaderWidget : public MireWidget<InventoryHeaderWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    void SetMoveAllSimilarBtnState(bool isActive, Callback<> onPress, Callback<Ref<Inventory>()> getTargetInventory);
    void ChangeActiveViewState(bool isActive);
    void UpdateViewState();
    void RefreshMoveAllSimilarBtnInteractable();

    // The inventory of the grid under the header. A bare header names no inventory, yet its button still moves
    // what lies in that grid.
    void SetGridInventory(Ref<Inventory> inventory) { gridInventory = std::move(inventory); }
    Ref<InventoryHeaderWidgetData> Data() const { return data; }
    Ref<MireButton> MoveAllSimilarItemsToBagBtn() const { return moveAllSimilarItemsToBagBtn; }
    bool IsMoveAllSimilarBtnInteractable() const;

    Event<> OnMoveAllSimilarBtnInteractableChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(InventoryHeaderWidget);

    void DrawIcon();
    void DrawTitle();
    void ApplyMoveAllSimilarBtnVisibility();
    void RefreshMoveAllSimilarSubscriptions();
    void SubscribeTo(Ref<Inventory>& subscribed, const Ref<Inventory>& inventory);
    void UnsubscribeFromBoth();
    void OnWatchedInventoryChanged(const List<Ref<Item>>& items);
    void OnMoveAllSimilarBtnClicked();
    void OnMoveAllSimilarBtnOver();
    void OnMoveAllSimilarBtnOut();
    void HideMoveAllSimilarBtnTooltip();
    void SubscribeToInputEvents();
    void UnsubscribeFromInputEvents();

    Weak<TextLabel> header;
    Weak<Image> headerBackground;
    Ref<Sprite> headerBackgroundActiveSprite;
    Ref<Sprite> headerBackgroundInactiveSprite;
    Weak<Image> headerIcon;
    Weak<Image> decorWhenNoHeaderIcon;
    Weak<MireButton> moveAllSimilarItemsToBagBtn;
    Ref<TextStyle> headerActiveStyle;
    Ref<TextStyle> headerInactiveStyle;

    Callback<> moveAllSimilarPressed;
    Callback<Ref<Inventory>()> getMoveAllSimilarTargetInventory;
    Ref<Inventory> gridInventory;
    Ref<Inventory> subscribedSourceInventory;
    Ref<Inventory> subscribedTargetInventory;
    bool moveAllSimilarBtnShouldBeShown = false;
    // Set once the owning grid gave the button an action of its own, even none.
    bool pressSetByOwner = false;
    bool subscribedToInputEvents = false;
    bool initialized = false;
};

}  // namespace hollowmere
