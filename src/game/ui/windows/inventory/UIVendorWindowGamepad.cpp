// The trade window's keys, tips and pad navigation, and its developer previews.

#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/town/Trading.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"

namespace hollowmere {

namespace {

constexpr int PLAYER_PAD_GROUP = 0;
constexpr int SELL_PAD_GROUP = 1;
constexpr int BUY_PAD_GROUP = 2;
constexpr int VENDOR_PAD_GROUP = 5;

Ref<UIItemCell> CellOf(const Ref<GamepadNavigationItem>& item) {
    return item ? item->GetSceneObject()->GetComponent<UIItemCell>() : nullptr;
}

bool ShowsItem(const Ref<UIItemCell>& cell) {
    return cell && cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty();
}

void SetPadGroup(const Ref<InventoryWidget>& grid, int group) {
    if (!grid) return;
    for (const Ref<UIItemCell>& cell : grid->Cells()) {
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = group;
    }
}

void SetPadGroup(const Ref<MultiInventoryWidget>& grids, int group) {
    if (!grids) return;
    for (const Ref<InventoryWidget>& grid : grids->DrawnInventories()) SetPadGroup(grid, group);
}

bool IsInteractable(const Weak<MireButton>& button) { return button && button->Interactable(); }

Ref<GamepadNavigationItem> FirstCellShowingAnItem(const Ref<MultiInventoryWidget>& grids) {
    if (!grids) return nullptr;
    for (const Ref<InventoryWidget>& grid : grids->DrawnInventories()) {
        for (const Ref<UIItemCell>& cell : grid->Cells()) {
            const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem();
            if (item && item->IsAvailable() && ShowsItem(cell)) return item;
        }
    }
    return nullptr;
}

}  // namespace

GameKeyDelegates UIVendorWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::ItemMove, {this, &UIVendorWindow::OnItemMovePressed});
    keys.Add(GameKey::AcceptVendorDeal, {this, [this] {
                                             OnApplyDealBtnClicked();
                                             return true;
                                         }});
    return keys;
}

// The first key lights a cell with something in it, on the side it points to: Right the trader's wares, which stand
// on the right, any other key the pockets. An empty side gives way to the other, so that the light never starts on an
// empty cell while there is anything to trade.
Ref<GamepadNavigationItem> UIVendorWindow::GetFocusedNavigationItem() {
    const bool pointsRight = MireInput::GetKeyDown(GameKey::Right) || MireInput::GetKeyDown(GameKey::DpadRight);
    const Ref<MultiInventoryWidget> first = pointsRight ? vendorInventoryWidget : playerInventoryWidget;
    const Ref<MultiInventoryWidget> second = pointsRight ? playerInventoryWidget : vendorInventoryWidget;
    if (const Ref<GamepadNavigationItem> item = FirstCellShowingAnItem(first)) return item;
    return FirstCellShowingAnItem(second);
}

bool UIVendorWindow::OnItemMovePressed() {
    const Ref<UIItemCell> cell = CellOf(GetGamepadNavigationController()->FocusedItem());
    if (ShowsItem(cell)) cell->OnGamepadPress2();
    return true;
}

bool UIVendorWindow::OnPressedBack() {
    if (!IsInteractable(cancelDealBtn)) return MireWindow::OnPressedBack();
    OnCancelDealBtnClicked();
    return true;
}

void UIVendorWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    if (data) UpdateGamepadHint();
    // The arrow keys cross between the grids as the pad does.
    UpdateNavigationGroups();
    PrintTips();
}

// The pockets (with the deal's buttons) on the left, the two halves of the deal in the middle and the vendor's wares
// on the right: the direction pad crosses from each to its neighbours, so that the wares can be reached at all.
void UIVendorWindow::UpdateNavigationGroups() {
    SetPadGroup(playerInventoryWidget, PLAYER_PAD_GROUP);
    SetPadGroup(vendorInventoryWidget, VENDOR_PAD_GROUP);
    SetPadGroup(sellDealInventoryWidget, SELL_PAD_GROUP);
    SetPadGroup(buyDealInventoryWidget, BUY_PAD_GROUP);
    using Target = GamepadNavigationController::NavigationGroupTarget;
    List<GamepadNavigationController::NavigationGroupSource>& crossings =
        GetGamepadNavigationController()->navigationGroupSources;
    crossings.Clear();
    crossings.Add({PLAYER_PAD_GROUP,
                   {Target{SELL_PAD_GROUP, GUIDirection::Right}, Target{BUY_PAD_GROUP, GUIDirection::Right},
                    Target{VENDOR_PAD_GROUP, GUIDirection::Right}, Target{BUY_PAD_GROUP, GUIDirection::Up}}});
    crossings.Add({SELL_PAD_GROUP,
                   {Target{PLAYER_PAD_GROUP, GUIDirection::Left}, Target{VENDOR_PAD_GROUP, GUIDirection::Right},
                    Target{BUY_PAD_GROUP, GUIDirection::Down}}});
    crossings.Add({BUY_PAD_GROUP,
                   {Target{PLAYER_PAD_GROUP, GUIDirection::Left}, Target{VENDOR_PAD_GROUP, GUIDirection::Right},
                    Target{SELL_PAD_GROUP, GUIDirection::Up}, Target{PLAYER_PAD_GROUP, GUIDirection::Down}}});
    crossings.Add({VENDOR_PAD_GROUP,
                   {Target{SELL_PAD_GROUP, GUIDirection::Left}, Target{BUY_PAD_GROUP, GUIDirection::Left},
                    Target{PLAYER_PAD_GROUP, GUIDirection::Left}}});
}

void UIVendorWindow::PrintTips() { PrintTips(GetGamepadNavigationController()->FocusedItem()); }

// The keyboard gets the same row as the pad, so that a player at the keys learns what Return and Escape do here. With
// nothing lit, Return lights the first ware as in every window.
void UIVendorWindow::PrintTips(Ref<GamepadNavigationItem> focusedItem) {
    if (!mireButtonTips) return;
    constexpr bool ALSO_KEYS = false;
    List<MireGameKeyTip> tips;
    const Ref<UIItemCell> cell = CellOf(focusedItem);
    if (cell) {
        const bool usable = ShowsItem(cell) && cell->IsInteractable();
        if (usable && cell->OnItemCellPress.HasListeners()) tips.Add(MireGameKeyTip::Select(true, ALSO_KEYS));
        if (usable && cell->OnItemCellPress2.HasListeners()) {
            tips.Add(MireGameKeyTip{GameKey::ItemMove, "tip_item_action", true, ALSO_KEYS});
        }
    } else {
        tips.Add(MireGameKeyTip::Select(true, ALSO_KEYS));
    }
    if (IsInteractable(applyDealBtn)) {
        tips.Add(MireGameKeyTip{GameKey::AcceptVendorDeal, "tip_accept", true, ALSO_KEYS});
    }
    if (closeButton) {
        tips.Add(IsInteractable(cancelDealBtn) ? MireGameKeyTip{GameKey::Back, "tip_cancel", true, ALSO_KEYS}
                                               : MireGameKeyTip::Back(true, ALSO_KEYS));
    }
    mireButtonTips->Print(tips, "  ");
}

void UIVendorWindow::TestDraw() { Trading::ShowVendorWindow("npc_herm", {}); }

void UIVendorWindow::TestTownVendorDraw() { Trading::ShowVendorWindow("test_town_vendor", {}); }

}  // namespace hollowmere
