/*
 * Handles the keys, key tips and focus links of the build desk window. The key delegates lead to
 * FoldPress and OnPressedBack, which look at the focused item and let the shared folding state
 * open an entry's costs or close them again. PrintTips tests the focus in the same way, so the
 * tips match what the keys will do. LinkMoveRemoveNavigation works on the displayed entries, so it
 * has to run after they are drawn.
 */
#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/input/TabKeyHint.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/ui/windows/stations/UICraftItemCell.h"

// The build desk window with a pad: tabs by key, need cells unfolded for focus, and the links to Move and Remove.

namespace hollowmere {
namespace {

// Move and Remove are a row of their own under the list: the sideways keys in the list find nothing there, and the
// row is reached by the links below.
constexpr int BUILDING_LIST_GROUP = 0;
constexpr int MOVE_REMOVE_ROW_GROUP = 2;

Ref<GamepadNavigationItem> NavigationOf(const Ref<UIBuildingWidget>& entry) {
    return entry ? entry->GetComponent<GamepadNavigationItem>() : nullptr;
}

}  // namespace

GameKeyDelegates UIBuildingWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Fold, {this, &UIBuildingWindow::FoldPress});
    keys.Set(GameKey::NextTab, {this, &UIBuildingWindow::OnPressedNextTab});
    keys.Set(GameKey::PrevTab, {this, &UIBuildingWindow::OnPressedPrevTab});
    // A right click takes the same route as Back, so OnPressedBack has to cope with the mouse as
    // well as the pad.
    keys.Set(GameKey::RightClick, {this, [this] { return OnPressedBack(); }});
    return keys;
}

// One key works both ways: on an entry it unfolds the costs, on a cost cell it folds them back.
// With no focus, or focus on anything else, it returns false.
bool UIBuildingWindow::FoldPress() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> focused = navigation ? navigation->FocusedItem() : nullptr;
    if (!focused) return false;
    if (const Ref<UIBuildingWidget> entry = focused->GetComponent<UIBuildingWidget>())
        return folding.Unfold(entry, navigation);
    return BuildEntryFolding::CostCellOf(focused) ? folding.FoldBack(navigation) : false;
}

bool UIBuildingWindow::OnPressedBack() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> focused = navigation ? navigation->FocusedItem() : nullptr;
    // Back first leaves the costs and only the next press reaches the window's own handling. If
    // nothing could be folded back, or no pad is active, the press goes straight to the base
    // class.
    if (MireInput::IsGamepadActive() && BuildEntryFolding::CostCellOf(focused) && folding.FoldBack(navigation))
        return true;
    return MireWindow::OnPressedBack();
}

void UIBuildingWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    const bool gamepad = MireInput::IsGamepadActive();
    if (!gamepad) {
        // Unfolded costs serve pad focus only, so they are reset once the pad is no longer active.
        folding.Reset();
    }
    ShowTabKeyHint(nextTabGamepadHelper, GameKey::NextTab);
    ShowTabKeyHint(prevTabGamepadHelper, GameKey::PrevTab);
}

void UIBuildingWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    tips.Add(MireGameKeyTip::Select(true, false));
    const Ref<UIBuildingWidget> entry = item ? item->GetComponent<UIBuildingWidget>() : nullptr;
    const bool onACost = static_cast<bool>(BuildEntryFolding::CostCellOf(item));
    // An entry that displays no ingredients has nothing to unfold, so it gets no fold tip.
    if (entry && !entry->DisplayedIngredients().IsEmpty()) {
        tips.Add({GameKey::Fold, "tip_unfold", true, false});
    } else if (onACost) {
        tips.Add({GameKey::Fold, "tip_fold", true, false});
    }
    // On a cost cell Back folds instead of closing, so its tip is shown even in a window without a
    // close button.
    if (onACost) {
        tips.Add({GameKey::Back, "tip_back", true, false});
    } else if (closeButton) {
        tips.Add(MireGameKeyTip::Back(true, false));
    }
    mireButtonTips->Print(tips);
}

// Joins the list and the row under it into a loop. With buildings A, B, C and the row Move,
// Remove: Down from C goes to Move, Down or Right from Move to Remove, Down from Remove to A, and
// Up from A to Remove.
void UIBuildingWindow::LinkMoveRemoveNavigation() {
    const Ref<Transform> row = moveRemoveCraftsContainer;
    Ref<UIBuildingWidget> firstMoveRemove, lastMoveRemove, firstBuilding, lastBuilding;
    for (const Ref<UIBuildingWidget>& entry : displayedBuildItemGUIs) {
        const bool inRow = row && entry->GetTransform()->Parent() == row;
        if (const Ref<GamepadNavigationItem> item = NavigationOf(entry)) {
            // Links from an earlier draw are cleared before the early return below, so an entry
            // that is no longer first or last keeps none of them.
            item->ResetCustomDirections();
            item->group = inRow ? MOVE_REMOVE_ROW_GROUP : BUILDING_LIST_GROUP;
        }
        if (inRow) {
            if (!firstMoveRemove) {
                firstMoveRemove = entry;
            } else {
                lastMoveRemove = entry;
            }
        } else {
            if (!firstBuilding) firstBuilding = entry;
            lastBuilding = entry;
        }
    }
    const Ref<GamepadNavigationItem> m1 = NavigationOf(firstMoveRemove);
    const Ref<GamepadNavigationItem> m2 = NavigationOf(lastMoveRemove);
    // The links need two entries in the row. With Remove alone, lastMoveRemove stays null and just
    // the groups are set.
    if (!m1 || !m2) return;
    const Ref<GamepadNavigationItem> first = NavigationOf(firstBuilding);
    if (const Ref<GamepadNavigationItem> last = NavigationOf(lastBuilding))
        last->SetCustomDirectionItem(GUIDirection::Down, m1, true);
    m1->SetCustomDirectionItem(GUIDirection::Down, m2);
    m1->SetCustomDirectionItem(GUIDirection::Right, m2);
    m2->SetCustomDirectionItem(GUIDirection::Left, m1);
    m2->SetCustomDirectionItem(GUIDirection::Up, m1);
    // With no buildings in the list, Down from Remove returns to Move.
    m2->SetCustomDirectionItem(GUIDirection::Down, first ? first : m1);
    if (first) first->SetCustomDirectionItem(GUIDirection::Up, m2);
}

}  // namespace hollowmere
