/*
 * Handles the craft count, the keys, the foot tips and the button states of the setup window. A
 * count step ends in ChangeCraftCount, which changes the record first and then refreshes the
 * cells, the requirements, the buttons and the tips from it. The pad's focus decides what up and
 * down mean: on a need cell they pick another item, on the output cell they change the count. The
 * key handlers only claim a press for the count. The step itself comes from TickCraftCountHold,
 * which reads the held keys and buttons.
 */
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIBaseCraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftItemCell.h"

namespace hollowmere {

// The count

void UIBaseCraftSelectionWindow::UpdateCraftCountElements() {
    // Both buttons are hidden together, with no craft as well as with one that forbids several
    // runs. CanChangeCraftCountWithGamepad relies on this pairing and looks at the plus button
    // alone.
    const Ref<CraftDef> craft = GetCraftDef();
    const bool shown = craft && !craft->IsMultipleCraftsDisabled();
    if (plusCraftButton) plusCraftButton->GetSceneObject()->SetActive(shown);
    if (minusCraftButton) minusCraftButton->GetSceneObject()->SetActive(shown);
}

// Only the minus button follows the count here: it is grey at 1 and usable from 2 up.
void UIBaseCraftSelectionWindow::UpdateCraftCountElementsInteractableStatus() {
    if (minusCraftButton && data) minusCraftButton->SetInteractable(data->CraftsCount > 1);
}

void UIBaseCraftSelectionWindow::UpdateCounters() {
    if (!data) return;
    if (outputItem && outputItem->GetUIItemCell())
        outputItem->GetUIItemCell()->OnMultiplierChange(data->CraftsCount, false);
    for (const Weak<UICraftItemCell>& cell : displayedIngredients) {
        // A cell that is switched off keeps its old multiplier.
        if (cell && cell->GetSceneObject()->IsActiveSelf()) cell->SetMultiplierValue(data->CraftsCount);
    }
}

void UIBaseCraftSelectionWindow::ChangeCraftCount(int delta) {
    if (delta == 0 || !data) return;
    // The record goes first because the calls below read their numbers back from it: it limits the
    // count and works out CanStartCraft again. The count may come out unchanged at a limit, and
    // the refresh then shows the same values.
    data->AddCraftsCount(delta);
    UpdateCounters();
    UpdateRequirements();
    // Has to come before the tips are printed, since they take their grey state from the buttons'
    // Interactable().
    UpdateCraftCountElementsInteractableStatus();
    UpdateButtonsInteractableState();
    // The foot greys the step that the new count can no longer take.
    PrintTips();
}

void UIBaseCraftSelectionWindow::TickCraftCountHold() {
    // A hold ends once the window is covered, hidden or without a record, so a key still down does
    // not go on changing the count behind another window.
    if (!IsShownAndTop() || !data) {
        craftCountHold.Reset();
        return;
    }
    craftCountHold.Tick(GetCraftCountHoldDirection(), {this, &UIBaseCraftSelectionWindow::ChangeCraftCount},
                        HoldRepeatValueChanger::WasPointerPressed(plusCraftButton, minusCraftButton));
}

namespace {

// IsActiveInHierarchy also rejects a button whose own object is on while a parent is off.
bool IsShownAndUsable(const Ref<MireButton>& button) {
    return button && button->GetSceneObject()->IsActiveInHierarchy() && button->Interactable();
}

}  // namespace

// Gives 1, -1 or 0 for this moment. The pointer wins over the pad and the keys, which count only
// while the output cell has the focus.
int UIBaseCraftSelectionWindow::GetCraftCountHoldDirection() {
    const int pointer = HoldRepeatValueChanger::GetPointerHoldDirection(plusCraftButton, minusCraftButton);
    if (pointer != 0) return pointer;
    if (!CanChangeCraftCountWithGamepad()) return 0;
    const int axis = HoldRepeatValueChanger::GetAxisHoldDirection(true);
    const bool up = HoldRepeatValueChanger::IsAnyKeyHeld(GameKey::DpadUp, GameKey::Up) || axis > 0;
    const bool down = HoldRepeatValueChanger::IsAnyKeyHeld(GameKey::DpadDown, GameKey::Down) || axis < 0;
    // Equal means neither direction or both at once. With DpadUp held and the stick pulled down,
    // up and down are both true and the count stands still.
    if (up == down) return 0;
    if (up) return IsShownAndUsable(plusCraftButton) ? 1 : 0;
    // At a count of 1 the minus button is grey, so holding down gives 0 here.
    return IsShownAndUsable(minusCraftButton) ? -1 : 0;
}

// Compares navigation items, not cells. With nothing focused or no output cell the answer is
// false.
bool UIBaseCraftSelectionWindow::IsOutputCellFocused() {
    const Ref<GamepadNavigationItem> focused = GetGamepadNavigationController()->FocusedItem();
    const Ref<UIItemCell> cell = outputItem ? outputItem->GetUIItemCell() : nullptr;
    return focused && cell && focused == cell->GetGamepadNavigationItem();
}

bool UIBaseCraftSelectionWindow::CanChangeCraftCountWithGamepad() {
    if (!GetGamepadNavigationController()->FocusedItem()) return false;
    if (!plusCraftButton || !plusCraftButton->GetSceneObject()->IsActiveInHierarchy()) return false;
    return IsOutputCellFocused();
}

// Looks for the cell on the focused item's own object, so the output cell or a plain button gives
// null.
Ref<UICraftItemCell> UIBaseCraftSelectionWindow::FocusedNeedCell() {
    const Ref<GamepadNavigationItem> focused = GetGamepadNavigationController()->FocusedItem();
    return focused ? focused->GetComponent<UICraftItemCell>() : nullptr;
}

// Returns true only when a click was made. A hidden or grey arrow gives false, which lets the key
// handlers go on to the count.
bool UIBaseCraftSelectionWindow::PressFocusedNeedCellButton(bool next) {
    const Ref<UICraftItemCell> cell = FocusedNeedCell();
    if (!cell) return false;
    const Ref<MireButton> button = next ? cell->NextItemButton() : cell->PrevItemButton();
    if (!IsShownAndUsable(button)) return false;
    // Runs the button's own click listeners, so the pad takes the same path as the pointer.
    button->onClick();
    return true;
}

// Builds the tips for the item passed in, which need not be the one focused now.
List<MireGameKeyTip> UIBaseCraftSelectionWindow::SetupTips(const Ref<GamepadNavigationItem>& item) {
    List<MireGameKeyTip> tips;
    const Ref<UIItemCell> output = outputItem ? outputItem->GetUIItemCell() : nullptr;
    if (item && output && item == output->GetGamepadNavigationItem()) AddCraftCountGamepadTips(tips);
    // When LetsPadPickNeedItems is false, the item tips go along with the key handling in
    // OnDpadUpPressed and OnDpadDownPressed, so no tip promises a key that does nothing.
    const bool withNeedCells = LetsPadPickNeedItems() && item;
    const Ref<UICraftItemCell> needCell = withNeedCells ? item->GetComponent<UICraftItemCell>() : nullptr;
    if (needCell) {
        const auto addTip = [&](GameKey key, std::string text, const Ref<MireButton>& button) {
            // A hidden arrow gets no tip; a grey one keeps its tip, marked as not usable.
            if (button && button->GetSceneObject()->IsActiveInHierarchy()) {
                tips.Add(MireGameKeyTip{key, std::move(text), button->Interactable(), false, true});
            }
        };
        addTip(GameKey::DpadUp, "tip_next", needCell->NextItemButton());
        addTip(GameKey::DpadDown, "tip_prev", needCell->PrevItemButton());
    }
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    return tips;
}

void UIBaseCraftSelectionWindow::PrintTips() { PrintTips(GetGamepadNavigationController()->FocusedItem()); }

void UIBaseCraftSelectionWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (mireButtonTips) mireButtonTips->Print(SetupTips(item));
}

// Keys

GameKeyDelegates UIBaseCraftSelectionWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::StartCraft, {this, [this] { return OnStartCraft(); }});
    // The pad and keyboard keys share a handler for each direction. They are the same four keys
    // that GetCraftCountHoldDirection polls, so a key added here for the count has to be added
    // there too.
    keys.Set(GameKey::DpadUp, {this, [this] { return OnDpadUpPressed(); }});
    keys.Set(GameKey::Up, {this, [this] { return OnDpadUpPressed(); }});
    keys.Set(GameKey::DpadDown, {this, [this] { return OnDpadDownPressed(); }});
    keys.Set(GameKey::Down, {this, [this] { return OnDpadDownPressed(); }});
    keys.Set(GameKey::RightClick, {this, [this] { return OnPressedBack(); }});
    return keys;
}

// A focused need with other items takes up and down for itself; the output cell takes them for the count.
bool UIBaseCraftSelectionWindow::OnDpadUpPressed() {
    if (!GetGamepadNavigationController()->FocusedItem()) return false;
    if (LetsPadPickNeedItems() && PressFocusedNeedCellButton(true)) return true;
    // Claims the key for the count without changing it. The step comes from TickCraftCountHold, so
    // calling ChangeCraftCount here would add a second source of steps for the same press.
    return IsShownAndUsable(plusCraftButton) && IsOutputCellFocused();
}

// Mirror of OnDpadUpPressed. At a count of 1 the minus button is grey, so the key is left
// unclaimed.
bool UIBaseCraftSelectionWindow::OnDpadDownPressed() {
    if (!GetGamepadNavigationController()->FocusedItem()) return false;
    if (LetsPadPickNeedItems() && PressFocusedNeedCellButton(false)) return true;
    return IsShownAndUsable(minusCraftButton) && IsOutputCellFocused();
}

// Buttons and tips

void UIBaseCraftSelectionWindow::UpdateButtonsText() {
    if (!startCraftButtonText) return;
    // Sets the plain text again before the talent lock text is added, so that repeated calls start
    // from the same label.
    startCraftButtonText->SetText(MireLocBase::L("ui_craft"));
    AddTalentLockText(startCraftButtonText);
}

void UIBaseCraftSelectionWindow::UpdateCraftGamepadTips() {
    if (!gamepadTipStartCraft || !startCraftButton) return;
    // The tip copies the button's state, so callers have to set the button before they call this.
    const bool active = startCraftButton->Interactable();
    gamepadTipStartCraft->SetText(
        MireGameKeyTip::Get(GameKey::StartCraft, GetStartCraftGamepadTipKey(), active, false));
    AddTalentLockText(gamepadTipStartCraft);
}

void UIBaseCraftSelectionWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    UpdateCraftGamepadTips();
}

void UIBaseCraftSelectionWindow::AddCraftCountGamepadTips(List<MireGameKeyTip>& tips) {
    const auto isShown = [](const Weak<MireButton>& button) {
        return button && button->GetSceneObject()->IsActiveInHierarchy();
    };
    // The count tips follow the same rule as the item tips: hidden buttons give none, grey ones a
    // grey tip.
    if (isShown(plusCraftButton))
        tips.Add(MireGameKeyTip::StepUp(GameKey::DpadUp, "+", plusCraftButton->Interactable()));
    if (isShown(minusCraftButton)) {
        tips.Add(MireGameKeyTip::StepDown(GameKey::DpadDown, "-", minusCraftButton->Interactable()));
    }
}

void UIBaseCraftSelectionWindow::UpdateButtonsInteractableState() {
    // Shows the record's last verdict and checks nothing itself, so the record must be up to date
    // by now. Without a record the button keeps its state.
    if (startCraftButton && data) startCraftButton->SetInteractable(data->CanStartCraft);
    UpdateCraftGamepadTips();
}

void UIBaseCraftSelectionWindow::SetStartCraftInteractable(bool interactable) {
    // Leaves early when the state is already right, which spares rebuilding the tip text.
    if (!startCraftButton || startCraftButton->Interactable() == interactable) return;
    startCraftButton->SetInteractable(interactable);
    UpdateCraftGamepadTips();
}

void UIBaseCraftSelectionWindow::OnNeedItemChange() {
    // Another item can bring other start bonuses, so the bar is drawn again along with the start
    // button.
    UpdateProgressBar();
    UpdateButtonsInteractableState();
}

}  // namespace hollowmere
