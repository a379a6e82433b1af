/*
 * Runs the life of a window: set up once, shown and hidden many times, and told by the window
 * stack when it is covered or uncovered. Init builds the input controller and leaves the window
 * hidden. ShowWindow marks it as shown, activates it and puts it on the stack; the stack's events
 * then switch its tips and input on or off. Closing goes through HideWindow, which undoes this,
 * and then runs the close callback. The field isShown ties these steps together, and the tips
 * follow both the input device and the place in the stack.
 */
#include "game/ui/framework/windows/MireWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/audio/MireAudio.h"
#include "game/foundation/platform/MirePlatformDependentElement.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireGamepadDependentElement.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindowInputController.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"

namespace MirelightTechnology {

using Stack = MireWindowsStackController;

REFLECT(MireWidgetDataBase, Object) {}

REFLECT(MireWidgetBase, UIBehaviour, IMireGUIElement) {
    METHOD(Hide);
    METHOD(TestDraw);
}

void MireWidgetBase::Draw() { GetSceneObject()->SetActive(true); }

void MireWidgetBase::Hide() { GetSceneObject()->SetActive(false); }

List<MireGameKeyTip> MireWidgetBase::GetTips(Ref<GamepadNavigationItem>) { return {}; }

REFLECT(MireWindowBase, MireWidgetBase) {
    FIELD(isModalWindow);
    FIELD(closeButton);
    FIELD(openSoundId);
    FIELD(closeSoundId);
    METHOD(Close);
}

void MireWindowBase::Init() {
    MireWidgetBase::Init();
    if (closeButton) InitCloseButton(closeButton);
    InitInputController();
    InitButtonTipsStr();
    InitCanvas();
    SubscribePermanentEvents();
    // Has to come after InitInputController, because HideWindow uses the controller without a
    // check.
    HideWindow();
}

void MireWindowBase::InitCloseButton(Ref<MireButton> button) { button->onClick.Add(this, &MireWindowBase::Close); }

void MireWindowBase::InitInputController() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    navigation->OnFocusedItemChanged.Add(this, &MireWindowBase::OnFocusedItemChanged);
    const Callback<Ref<GamepadNavigationItem>()> getFocused{this, &MireWindowBase::GetFocusedNavigationItem};
    // The key table is asked for once, here, so a key has to be in it by the time the window is
    // set up.
    mireWindowInputController = New<MireWindowInputController>(navigation, GetGameKeyDelegates(), getFocused);
}

void MireWindowBase::InitButtonTipsStr() {
    const auto labels = GetComponentsInChildren<MireButtonTipsStr>(Inactive::Include);
    // Prefers a label that is switched on by itself and falls back to the first one, so a window
    // whose labels are all off still gets one.
    mireButtonTips = labels.Find([](const auto& label) { return label->GetSceneObject()->IsActiveSelf(); });
    if (!mireButtonTips) mireButtonTips = labels.FirstOrDefault();
    if (mireButtonTips) mireButtonTips->Clear();
}

void MireWindowBase::InitCanvas() {
    canvas = GetComponent<Canvas>();
    // Gives the window a sorting order of its own; a nested canvas would otherwise be drawn in its
    // parent's order.
    canvas->SetOverrideSorting(true);
}

// Kept while the window is hidden, unlike the input subscription, which lasts from ShowWindow to
// HideWindow.
void MireWindowBase::SubscribePermanentEvents() {
    Stack::OnWindowBecameVisibleInStack.Add(this, &MireWindowBase::HandleWindowBecameVisible);
    Stack::OnWindowBecameHiddenInStack.Add(this, &MireWindowBase::HandleWindowBecameHidden);
}

Ref<GamepadNavigationController> MireWindowBase::GetGamepadNavigationController() {
    if (!gamepadNavigationController) gamepadNavigationController = GetComponent<GamepadNavigationController>();
    return gamepadNavigationController;
}

bool MireWindowBase::IsTop() const { return Stack::IsWindowOnTop(this); }

void MireWindowBase::ShowWindow() {
    // Stops before the input event is subscribed to again or the window is added to the stack
    // again.
    if (isShown) {
        Log::Warning("ShowWindow(): Window {} is already shown. Call Redraw.", Name());
        return;
    }
    if (!openSoundId.empty()) MireAudio::PlayAndForget(openSoundId);
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (navigation) navigation->SetWindowOpening(true);
    // Clears the opening flag when the function is left, after AddToStack has returned, and also
    // when a step in between throws.
    const ScopeGuard opened([&] {
        if (navigation) navigation->SetWindowOpening(false);
    });
    // Set before AddToStack, because the stack handlers ignore a window that is not marked as
    // shown.
    isShown = true;
    mireWindowInputController->Enable(false);
    MireInput::OnInputChanged.Add(this, &MireWindowBase::HandleInputChanged);
    UpdateGamepadDependentStuff();
    mireWindowInputController->UpdateGamepadDependentStuff();
    GetSceneObject()->SetActive(true);
    Stack::AddToStack(this);
}

void MireWindowBase::HideWindow() {
    mireWindowInputController->Disable(false);
    MireInput::OnInputChanged.Remove(this, &MireWindowBase::HandleInputChanged);
    // Tested before the flag is cleared, so hiding a window that is not shown makes no sound.
    if (isShown && !closeSoundId.empty()) MireAudio::PlayAndForget(closeSoundId);
    // Cleared before the window leaves the stack, so a hidden event for it no longer reaches
    // OnBecameHiddenInStack; its input is already off.
    isShown = false;
    Stack::RemoveFromStack(this);
    Hide();
}

void MireWindowBase::Close() {
    HideWindow();
    // Taken before it runs: it may open this very window again, with a callback of its own.
    const Callback<> onClosed = TakeCloseCallback();
    onClosed();
}

void MireWindowBase::CloseWithoutCallback() {
    HideWindow();
    // The callback is taken and dropped, so it cannot run at a later close.
    TakeCloseCallback();
}

void MireWindowBase::OnFrame() {
    // Frames can come before Init has made the controller.
    if (mireWindowInputController) mireWindowInputController->Update();
}

GameKeyDelegates MireWindowBase::GetGameKeyDelegates() {
    GameKeyDelegates keys;
    keys.Add(GameKey::Back, {this, &MireWindowBase::OnPressedBack});
    return keys;
}

bool MireWindowBase::OnPressedBack() {
    // Tests that the button exists, not that it is visible: with a gamepad it is switched off, yet
    // Back still closes the window.
    if (!closeButton) return false;
    Close();
    return true;
}

void MireWindowBase::HandleInputChanged() {
    UpdateGamepadDependentStuff();
    // A covered window refreshes only its looks and leaves the controller alone.
    if (IsShownAndTop()) mireWindowInputController->UpdateGamepadDependentStuff();
}

void MireWindowBase::UpdateGamepadDependentStuff() {
    // Inactive children are included, since an element that was off for one device may have to
    // come on for the other.
    for (const auto& element : GetComponentsInChildren<MirePlatformDependentElement>(Inactive::Include)) {
        element->Init();
    }
    for (const auto& element : GetComponentsInChildren<MireGamepadDependentElement>(Inactive::Include)) {
        element->UpdateState();
    }
    const bool withGamepad = MireInput::IsGamepadActive();
    if (closeButton) closeButton->GetSceneObject()->SetActive(!withGamepad);
    // Printed first, because the tips' visibility below depends on whether the label is empty.
    // When ShowWindow calls this for a window not yet on the stack, it counts as uncovered and its
    // tips may show.
    PrintTips();
    // A covered window keeps its tips hidden when the device changes.
    ChangeTipsState(IsTop() || !Stack::IsWindowOpened(this));
}

// At the keyboard the foot names Return and Escape, as a pad's names its buttons.
void MireWindowBase::PrintTips() {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips{MireGameKeyTip::Select(true, false)};
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

void MireWindowBase::PrintTips(Ref<GamepadNavigationItem>) { PrintTips(); }

// Return is named only where it answers: a greyed button that is lit takes nothing, and its window says why.
void MireWindowBase::PrintSelectAndBackForTheKeyboard() {
    if (!mireButtonTips) return;
    // Cleared before the device is checked, so with a gamepad the label is left empty.
    mireButtonTips->Clear();
    if (MireInput::IsGamepadActive()) return;
    const Ref<GamepadNavigationItem> lit = GetGamepadNavigationController()->FocusedItem();
    const Ref<MireButton> button = lit ? lit->GetComponent<MireButton>() : nullptr;
    List<MireGameKeyTip> tips;
    // A lit item that is no button, or no lit item at all, still gets the Select tip.
    if (!button || button->Interactable()) tips.Add(MireGameKeyTip::Select(true, false));
    // Added without looking at the close button, unlike in PrintTips.
    tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

void MireWindowBase::OnFocusedItemChanged(Ref<GamepadNavigationItem> item) {
    PrintTips(item);
    FitFootToItsTips();
}

// With the keyboard an empty foot is hidden, and a row printed anew may bring a key of its own or lose the last one.
void MireWindowBase::FitFootToItsTips() {
    // With a gamepad the label is shown even when empty, so a new row changes nothing there. A
    // covered window is left out, as its tips have to stay hidden.
    if (!MireInput::IsGamepadActive() && IsShownAndTop()) ChangeTipsState(true);
}

bool MireWindowBase::LightFirstItemWithKeyboard() {
    return mireWindowInputController && mireWindowInputController->LightFirstItemWithKeyboard();
}

void MireWindowBase::LightPreferredItem() {
    if (mireWindowInputController && isShown) mireWindowInputController->LightPreferredItem();
}

void MireWindowBase::LetInteractionAndSpacePressTheLitItem(GameKeyDelegates& keys) {
    // Adds to the caller's table, so a window can combine these keys with the Back key from
    // GetGameKeyDelegates.
    for (const GameKey key : {GameKey::Interaction, GameKey::SpeechSkip}) {
        keys.Add(key, {this, &MireWindowBase::PressLitItemWithKeyboard});
    }
}

bool MireWindowBase::PressLitItemWithKeyboard() {
    // False tells the caller that the press was not used, and the key state is left as it was.
    if (MireInput::IsGamepadActive() || !mireWindowInputController) return false;
    // One press is one press, whichever of the keys bound to the same key answers first.
    for (const GameKey key : {GameKey::Select, GameKey::Interaction, GameKey::SpeechSkip}) MireInput::ClearKeyDown(key);
    return mireWindowInputController->SelectFocusedItem();
}

// With the keyboard the foot shows only the tips that have a key, such as the keys of a window's own actions.
void MireWindowBase::ChangeTipsState(bool active) {
    if (!mireButtonTips) return;
    // At the keyboard an empty label stays off even when active is true; with a gamepad active
    // alone decides.
    const bool hasTips = MireInput::IsGamepadActive() || !mireButtonTips->IsEmpty();
    mireButtonTips->GetSceneObject()->SetActive(active && hasTips);
}

void MireWindowBase::HandleWindowBecameVisible(Ref<MireWidgetBase> window) {
    // The stack reports each window to all subscribers, so every window picks out its own events.
    if (window == this && isShown) OnBecameVisibleInStack();
}

void MireWindowBase::HandleWindowBecameHidden(Ref<MireWidgetBase> window) {
    if (window == this && isShown) OnBecameHiddenInStack();
}

void MireWindowBase::OnBecameVisibleInStack() {
    ChangeTipsState(true);
    mireWindowInputController->Enable(true);
}

// A covered window remains shown and its object stays active; it only loses its tips and input
// until OnBecameVisibleInStack gives them back.
void MireWindowBase::OnBecameHiddenInStack() {
    ChangeTipsState(false);
    mireWindowInputController->Disable(true);
}

}  // namespace MirelightTechnology
