#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"

namespace hollowmere {

using Stack = MireWindowsStackController;

REFLECT(UIDialogWindowButton, Behaviour, IPoolable) {
    FIELD(mireButton);
    FIELD(label);
    FIELD(replaceForGamepad);
    FIELD(mouseObj);
    FIELD(gamepadObj);
    FIELD(gamepadTip);
    FIELD(keyToReplace);
}

void UIDialogWindowButton::OnCreate() {
    Stack::OnWindowBecameVisibleInStack.Add(this, &UIDialogWindowButton::HandleWindowBecameVisible);
    Stack::OnWindowBecameHiddenInStack.Add(this, &UIDialogWindowButton::HandleWindowBecameHidden);
}

void UIDialogWindowButton::OnDestroy() {
    Stack::OnWindowBecameVisibleInStack.Remove(this, &UIDialogWindowButton::HandleWindowBecameVisible);
    Stack::OnWindowBecameHiddenInStack.Remove(this, &UIDialogWindowButton::HandleWindowBecameHidden);
    SubscribeToInputChanges(false);
}

void UIDialogWindowButton::Draw(const UIDialogWindowData::ButtonData& buttonData) {
    replaceForGamepad = buttonData.replaceForGamepad;
    SubscribeToInputChanges(replaceForGamepad);
    keyToReplace = buttonData.keyToReplace;
    text = buttonData.text;
    if (label) label->SetText(text);
    textGamepad = buttonData.textGamepad;

    mireButton->onClick.Clear();
    // A copy: pressing may open the same window again, which draws this button anew.
    mireButton->onClick.Add(this, [action = buttonData.onPressed] { action(); });
    const Callback<bool()>& condition = buttonData.buttonAvailableCondition;
    mireButton->SetInteractable(!condition || condition());
    mireButton->RefreshTextTransitions();

    FindOwnerWindow();
    canProcessHotkey = ownerWindow && Stack::IsWindowOnTop(ownerWindow);
    UpdateGamepadDependentState();
}

void UIDialogWindowButton::SubscribeToInputChanges(bool subscribe) {
    if (subscribe == isSubscribedToInputChanges) return;
    isSubscribedToInputChanges = subscribe;
    if (subscribe) {
        MireInput::OnInputChanged.Add(this, &UIDialogWindowButton::UpdateGamepadDependentState);
        MireInput::OnActiveGamepadChangedEvent.Add(this, &UIDialogWindowButton::UpdateGamepadDependentState);
    } else {
        MireInput::OnInputChanged.Remove(this, &UIDialogWindowButton::UpdateGamepadDependentState);
        MireInput::OnActiveGamepadChangedEvent.Remove(this, &UIDialogWindowButton::UpdateGamepadDependentState);
    }
}

// The first object up the tree that is a window with its own canvas.
void UIDialogWindowButton::FindOwnerWindow() {
    ownerWindow = {};
    for (Ref<Transform> node = GetTransform(); node; node = node->Parent()) {
        const Ref<MireWidgetBase> window = node->GetComponent<MireWindowBase>();
        if (window && node->GetComponent<Canvas>()) {
            ownerWindow = window;
            return;
        }
    }
}

void UIDialogWindowButton::HandleWindowBecameVisible(Ref<MireWidgetBase> window) {
    if (window == ownerWindow) canProcessHotkey = true;
}

void UIDialogWindowButton::HandleWindowBecameHidden(Ref<MireWidgetBase> window) {
    if (window == ownerWindow) canProcessHotkey = false;
}

void UIDialogWindowButton::UpdateGamepadDependentState() {
    const bool showsKeyTip =
        replaceForGamepad && MireInput::IsGamepadActive() && GetSceneObject()->IsActiveInHierarchy();
    if (showsKeyTip) {
        ShowKeyTipFace();
    } else {
        ShowMouseFace();
    }
    UIExtensions::RefreshContentFitter(GetTransform());
}

void UIDialogWindowButton::ShowKeyTipFace() {
    if (mouseObj) mouseObj->SetActive(false);
    if (gamepadObj) gamepadObj->SetActive(true);
    if (!gamepadTip || keyToReplace == GameKey::None) return;
    const std::string caption = textGamepad.empty() ? text : textGamepad;
    const MireGameKeyTip tip{keyToReplace, caption, mireButton->Interactable(), true, true};
    gamepadTip->SetText(tip.ToString(gamepadTip->IsRightToLeft()));
}

void UIDialogWindowButton::ShowMouseFace() {
    // A button that stands for a key is pressed by that key, not by the pad's focus.
    if (!replaceForGamepad) mireButton->SetCallbacksIntoGamepadNavigationItem();
    if (mouseObj) mouseObj->SetActive(true);
    if (gamepadObj) gamepadObj->SetActive(false);
    if (!label) return;
    // In a language read from the right the key stands to the right of the caption, as at a window's foot.
    const MireGameKeyTip tip{keyToReplace, text, true, false, false};
    label->SetText(NamesKeyOnKeyboard() ? tip.ToString(label->IsRightToLeft()) : text);
}

// Return stays with the focus and Escape closes as ever; a key of the window's own action fires its button with the
// keyboard too, and the button names it.
bool UIDialogWindowButton::NamesKeyOnKeyboard() const {
    if (!replaceForGamepad || keyToReplace == GameKey::None) return false;
    if (keyToReplace == GameKey::Select || keyToReplace == GameKey::Back) return false;
    return MireInput::HasKeyboardKey(keyToReplace);
}

bool UIDialogWindowButton::FiresOnKeyboard() const {
    // Letters typed into a field are no presses.
    if (TextField::IsAnyFocused()) return false;
    return keyToReplace == GameKey::Back || NamesKeyOnKeyboard();
}

// The focused button takes the key that answers: Return or the pad's A, and with the keyboard also the interaction
// key and Space, which a player reaches for as well.
bool UIDialogWindowButton::TakeConfirmOnFocus() {
    const Ref<GamepadNavigationItem> item = mireButton->GetComponent<GamepadNavigationItem>();
    if (!item || !item->IsFocused() || !mireButton->GetSceneObject()->IsActiveInHierarchy()) return false;
    if (TextField::IsAnyFocused()) return false;
    const bool withGamepad = MireInput::IsGamepadActive();
    // With a pad a button that shows its key's tip answers that key alone, whatever the focus.
    if (withGamepad && replaceForGamepad && keyToReplace != GameKey::None) return false;
    for (const GameKey key : {GameKey::Select, GameKey::Interaction, GameKey::SpeechSkip}) {
        if (withGamepad && key != GameKey::Select) break;
        if (!MireInput::GetKeyDown(key)) continue;
        MireInput::ClearKeyDown(key);
        return true;
    }
    return false;
}

void UIDialogWindowButton::OnFrame() {
    if (!canProcessHotkey || !mireButton || !mireButton->Interactable()) return;
    if (TakeConfirmOnFocus()) {
        mireButton->ForceOnClick();
        return;
    }
    if (!replaceForGamepad || keyToReplace == GameKey::None) return;
    if (!MireInput::IsGamepadActive() && !FiresOnKeyboard()) return;
    if (!MireInput::GetKeyDown(keyToReplace)) return;
    MireInput::ClearKeyDown(keyToReplace);
    mireButton->onClick();
}

Ref<GamepadNavigationItem> UIDialogWindowButton::NavigationItem() const {
    return mireButton ? mireButton->GetComponent<GamepadNavigationItem>() : Ref<GamepadNavigationItem>();
}

Ref<GamepadNavigationItem> UIDialogWindowButton::SafeChoiceOf(const List<Ref<UIDialogWindowButton>>& buttons) {
    const auto standsForBack = [](const Ref<UIDialogWindowButton>& button) {
        return button->KeyToReplace() == GameKey::Back;
    };
    Ref<UIDialogWindowButton> safe = buttons.Find(standsForBack);
    if (!safe) safe = buttons.FirstOrDefault();
    return safe ? safe->NavigationItem() : Ref<GamepadNavigationItem>();
}

void UIDialogWindowButton::OnPoolableObjReleased() {
    text.clear();
    textGamepad.clear();
    ownerWindow = {};
    canProcessHotkey = false;
}

}  // namespace hollowmere
