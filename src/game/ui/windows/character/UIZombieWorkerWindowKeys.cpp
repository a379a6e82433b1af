/*
 * Maps the zombie window's page, sub-tab and item keys to handlers, and draws the key hints and
 * button tips that go with them. The page keys flip between the character page and the perks page,
 * the sub-tab keys step through the talent branches of the perks page, and the item key is handed
 * on to the focused cell. Page and branch changes end by having the pad navigation take in its
 * items again, since the cells on screen have changed. A handler returns false when it had nothing
 * to act on.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/items/Item.h"
#include "game/progression/screens/TalentTabButtonsContainer.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/input/TabKeyHint.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/character/ZombieProgressionWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

// The zombie window's keys, key icons and pad tips.

namespace hollowmere {

namespace {

constexpr const char* TAB_SOUND = "tab_click";

Ref<UIItemCell> CellOf(const Ref<GamepadNavigationItem>& item) {
    return item ? item->GetComponent<UIItemCell>() : nullptr;
}

// An item object that is empty counts as nothing shown, just like null, so neither the item key
// nor its tip applies to such a cell.
bool ShowsItem(const Ref<UIItemCell>& cell) {
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    return item && !item->IsEmpty();
}

}  // namespace

// Starts from the base window's set, so the keys handled there stay in place beside the ones added
// here.
GameKeyDelegates UIZombieWorkerWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::NextTab, {this, &UIZombieWorkerWindow::OnPressedNextTab});
    keys.Add(GameKey::PrevTab, {this, &UIZombieWorkerWindow::OnPressedPrevTab});
    keys.Add(GameKey::NextSubTab, {this, &UIZombieWorkerWindow::OnPressedNextSubTab});
    keys.Add(GameKey::PrevSubTab, {this, &UIZombieWorkerWindow::OnPressedPrevSubTab});
    keys.Add(GameKey::ItemMove, {this, &UIZombieWorkerWindow::OnItemPressed2});
    return keys;
}

// With two pages both keys toggle.
bool UIZombieWorkerWindow::OnPressedNextTab() {
    ShowOtherPage();
    return true;
}

bool UIZombieWorkerWindow::OnPressedPrevTab() {
    ShowOtherPage();
    return true;
}

// No page index is kept: the page now on screen decides which one is drawn next, so this needs no
// direction.
void UIZombieWorkerWindow::ShowOtherPage() {
    MireAudio::Play(TAB_SOUND);
    if (IsPerksTabShown()) {
        RedrawCharacterTab();
    } else {
        RedrawPerksTab();
    }
    ReinitGamepadItemsIfActive();
}

bool UIZombieWorkerWindow::OnPressedNextSubTab() { return StepSubTab(true); }

bool UIZombieWorkerWindow::OnPressedPrevSubTab() { return StepSubTab(false); }

// The branch tabs exist only on the perks page.
bool UIZombieWorkerWindow::StepSubTab(bool forward) {
    // Leaves before the sound is played, so a sub-tab key on the character page is silent and is
    // reported as not handled.
    if (!IsPerksTabShown()) return false;
    const Ref<TalentTabButtonsContainer> tabs = zombieProgressionWidget->TalentTabButtonsContainer();
    if (!tabs) return false;
    MireAudio::Play(TAB_SOUND);
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    if (forward) {
        tabs->OnPressedNextTechTab(controller, {});
    } else {
        tabs->OnPressedPrevTechTab(controller, {});
    }
    ReinitGamepadItemsIfActive();
    return true;
}

// Does nothing when the focus is on something other than an item cell, or on a cell without an
// item.
bool UIZombieWorkerWindow::OnItemPressed2() {
    const Ref<GamepadNavigationController> controller = GetGamepadNavigationController();
    const Ref<UIItemCell> cell = CellOf(controller ? controller->FocusedItem() : nullptr);
    if (!ShowsItem(cell)) return false;
    cell->OnGamepadPress2();
    return true;
}

void UIZombieWorkerWindow::ReinitGamepadItemsIfActive() {
    if (!MireInput::IsGamepadActive()) return;
    if (const Ref<GamepadNavigationController> controller = GetGamepadNavigationController())
        controller->ReinitItems(true);
}

void UIZombieWorkerWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    ShowTabKeyHint(nextTabGamepadHelper, GameKey::NextTab);
    ShowTabKeyHint(prevTabGamepadHelper, GameKey::PrevTab);
    ShowTabKeyHint(nextSubTabGamepadHelper, GameKey::NextSubTab);
    ShowTabKeyHint(prevSubTabGamepadHelper, GameKey::PrevSubTab);
}

void UIZombieWorkerWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    // An empty slot can still offer Select, because a press there may open a picker, while the
    // second tip also needs an item to act on. An empty, interactable tool slot with both
    // listeners thus gets Select but not the item action.
    if (const Ref<UIItemCell> cell = CellOf(item)) {
        if (cell->IsInteractable() && cell->OnItemCellPress.HasListeners())
            tips.Add(MireGameKeyTip::Select(true, false));
        if (ShowsItem(cell) && cell->IsInteractable() && cell->OnItemCellPress2.HasListeners())
            tips.Add(MireGameKeyTip{GameKey::ItemMove, "tip_item_action", true, false});
    }
    // Does not depend on the focused item: with a null item this is the one tip that can be
    // printed.
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

}  // namespace hollowmere
