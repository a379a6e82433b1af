/*
 * Handles input at two levels: moving between tiles, and moving between the buttons of one entered
 * tile. enteredTile is the state they share, -1 at tile level. Fold enters the focused tile, back
 * leaves it, and losing the gamepad leaves it too; the tips at the foot follow the same state.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/mods/UICodeModsWindow.h"
#include "game/mods/code/CodeModLoc.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

int UICodeModsWindow::EnteredTileIndex() const { return enteredTile; }

// Inside a tile, the first press returns to the tile and the next one closes the window. Both
// count as handled.
bool UICodeModsWindow::OnPressedBack() {
    if (enteredTile >= 0) {
        LeaveTile(true);
    } else {
        Close();
    }
    return true;
}

GameKeyDelegates UICodeModsWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Fold, {this, &UICodeModsWindow::OnFoldPressed});
    return keys;
}

bool UICodeModsWindow::OnFoldPressed() {
    if (enteredTile >= 0) return false;
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    const int index = navigation ? TileIndexOf(navigation->FocusedItem()) : -1;
    // The index is -1 without a controller, without focus or with the focus outside the tiles; a
    // tile without buttons cannot be entered.
    if (index < 0 || tiles[index].buttons.IsEmpty()) return false;
    EnterTile(index, tiles[index].buttons[0]);
    return true;
}

void UICodeModsWindow::EnterTile(int tileIndex, const Ref<GamepadNavigationItem>& focus) {
    if (!tiles.HasIndex(tileIndex)) return;
    // Set before the focus moves: the tile's unfocus handler compares its index with enteredTile
    // and keeps the highlight when they match.
    enteredTile = tileIndex;
    const ModTile& tile = tiles[tileIndex];
    for (const Weak<GamepadNavigationItem>& button : tile.buttons) {
        if (button) button->SetActive(true);
    }
    FocusWithoutScrolling(focus);
    SetTileHighlight(tile, true);
}

void UICodeModsWindow::LeaveTile(bool focusTile) {
    if (!tiles.HasIndex(enteredTile)) {
        enteredTile = -1;
        return;
    }
    // Cleared first, so the highlight rules already treat the tile as left while its buttons lose
    // the focus.
    const ModTile& tile = tiles[std::exchange(enteredTile, -1)];
    for (const Weak<GamepadNavigationItem>& button : tile.buttons) {
        if (!button) continue;
        button->Unfocus();
        button->SetActive(false);
    }
    if (focusTile) {
        FocusWithoutScrolling(tile.item);
    } else {
        // The tile gets no focus event in this case, so its highlight is taken off by hand.
        SetTileHighlight(tile, false);
    }
}

void UICodeModsWindow::FocusWithoutScrolling(const Ref<GamepadNavigationItem>& item) {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (!item || !navigation) return;
    if (listAutoScroll) listAutoScroll->SetSkipNextAutoscroll(true);
    navigation->SetFocusedItem(item);
}

void UICodeModsWindow::UpdateGamepadDependentStuff() {
    if (!MireInput::IsGamepadActive() && enteredTile >= 0) LeaveTile(false);
    MireWindow::UpdateGamepadDependentStuff();
}

// Picks the first available tile, in list order, whose position point lies within the viewport.
// The minimum edges count as inside, the maximum ones do not: with a view from y 100 to 300, a
// tile at 100 is taken and one at 300 is not.
Ref<GamepadNavigationItem> UICodeModsWindow::GetFocusedNavigationItem() {
    if (!listScroll) return nullptr;
    const Ref<RectTransform> viewport = listScroll->Viewport();
    if (!viewport) return nullptr;
    const Rect visible = viewport->WorldRect();
    for (const ModTile& tile : tiles) {
        if (!tile.item || !tile.item->IsAvailable()) continue;
        const Vector3 position = tile.item->GetTransform()->Position();
        const bool inside = position.x >= visible.XMin() && position.x < visible.XMax() &&
                            position.y >= visible.YMin() && position.y < visible.YMax();
        if (inside) return tile.item;
    }
    return nullptr;
}

void UICodeModsWindow::PrintTips() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    PrintTips(navigation ? navigation->FocusedItem() : nullptr);
}

void UICodeModsWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    // At the keyboard the foot names Return and Escape as a pad's names its buttons.
    const MireGameKeyTip select = MireGameKeyTip::Select(true, false);
    const MireGameKeyTip back = MireGameKeyTip::Back(true, false);
    const int index = TileIndexOf(item);
    // Select is named where a press acts on a button; a tile itself offers Fold if it has buttons,
    // and otherwise only back.
    if (enteredTile >= 0 || index < 0) {
        mireButtonTips->Print({select, back});
    } else if (tiles[index].buttons.IsEmpty()) {
        mireButtonTips->Print(back);
    } else {
        const MireGameKeyTip actions{GameKey::Fold, CodeModLoc::TileActions(), true, false, false};
        mireButtonTips->Print({actions, back});
    }
}

int UICodeModsWindow::TileIndexOf(const Ref<GamepadNavigationItem>& item) const {
    // Without this, null could match a tile whose weak item has expired.
    if (!item) return -1;
    for (int index = 0; index < tiles.Count(); ++index) {
        if (tiles[index].item == item) return index;
    }
    return -1;
}

bool UICodeModsWindow::UsesGamepadNavigation() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    return MireInput::IsGamepadActive() && navigation && navigation->IsEnabled();
}

void UICodeModsWindow::ReinitNavigation() {
    if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController()) {
        navigation->ReinitItems(false);
    }
}

}  // namespace MirelightTechnology
