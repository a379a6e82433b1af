#include "engine/input/Pad.h"
#include "engine/ui/controls/TextField.h"
#include "game/diagnostics/bugreport/UIBugReportWindow.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {
namespace {

// While a field types, the game reads no keys, so these are watched on the pad itself.
constexpr PadButton BUTTONS_THAT_LEAVE_A_FIELD[] = {PadButton::South, PadButton::East, PadButton::Up,
                                                    PadButton::Down,  PadButton::Left, PadButton::Right};

Ref<GamepadNavigationItem> NavigationItemOfField(const Ref<TextField>& field) {
    return field ? field->GetComponent<GamepadNavigationItem>() : nullptr;
}

}  // namespace

// The pad's focus rests on a field like on a button; choosing it starts typing there.
void UIBugReportWindow::PrepareFieldForPad(const Ref<TextField>& field) {
    const Ref<GamepadNavigationItem> item = NavigationItemOfField(field);
    if (!item) return;
    const Weak<TextField> typedInto = field;
    item->SetCallbacks({}, {}, {this, [typedInto] {
                                    if (typedInto) typedInto->BeginEditing();
                                }});
}

Ref<GamepadNavigationItem> UIBugReportWindow::GetFocusedNavigationItem() { return NavigationItemOfField(titleInput); }

Ref<GamepadNavigationItem> UIBugReportWindow::NavigationItemOf(const Ref<UIDialogWindowButton>& button) const {
    const Ref<MireButton> face = button ? button->GetMireButton() : nullptr;
    return face ? face->GetComponent<GamepadNavigationItem>() : nullptr;
}

bool UIBugReportWindow::IsFocusOnCategory() const {
    return categoryButtons.Any([this](const Ref<UIDialogWindowButton>& button) {
        const Ref<GamepadNavigationItem> item = NavigationItemOf(button);
        return item && item->IsFocused();
    });
}

// The rows of kinds are made anew on each opening and when the tracker's list arrives, so the pad is told what there
// is now. The focus stays where it was when that still exists, else it goes to the title field.
void UIBugReportWindow::RefreshPadNavigation(Ref<GamepadNavigationItem> preferred) {
    if (!IsShown() || !MireInput::IsGamepadActive()) return;
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (!navigation) return;
    navigation->ReinitItems(false);
    if (!preferred || !preferred->IsAvailable()) preferred = GetFocusedNavigationItem();
    navigation->SetFocusedItem(preferred);
}

// A pad cannot type, so any of its buttons gives the focus back to the pad; it stays on the field.
void UIBugReportWindow::EndTypingOnPadPress() {
    const bool pressed =
        std::ranges::any_of(BUTTONS_THAT_LEAVE_A_FIELD, [](PadButton button) { return Pads::WasPressed(button); });
    if (!pressed) return;
    for (const Ref<TextField>& field : {Ref<TextField>(titleInput), Ref<TextField>(stepsInput)}) {
        if (field && field->IsFocused()) field->EndEditing();
    }
}

}  // namespace hollowmere
