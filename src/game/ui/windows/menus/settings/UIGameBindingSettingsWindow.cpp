#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowInputController.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"
#include "game/ui/windows/menus/settings/UIGameBindingElement.h"

namespace hollowmere {
namespace {

constexpr float WHEEL_STEP = 21;

template <class Binding>
Ref<Binding> FirstBindingOf(const List<Ref<Binding>>& bindings, GameKey key) {
    return bindings.Find([&](const Ref<Binding>& binding) { return binding->gameKey == key; });
}

Ref<UIGameBindingElement> TakeRow(const Ref<ScrollRect>& list) {
    const Ref<UIGameBindingElement> row =
        UITemplatesPooler::Instance()->GetElementFromPool<UIGameBindingElement>(list->Content());
    row->GetSceneObject()->SetActive(true);
    return row;
}

}  // namespace

REFLECT(UIGameBindingSettingsWindow, MireWindowBase) {
    FIELD(restoreDefaultBindings);
    FIELD(okBtn);
    FIELD(keysToBind);
    FIELD(gamepadBindings);
    FIELD(scrollRect);
    FIELD(scrollRectGamepad);
}

void UIGameBindingSettingsWindow::OnCreate() {
    MireWindow::OnCreate();
    okBtn->onClick.Add(this, &UIGameBindingSettingsWindow::Close);
    restoreDefaultBindings->onClick.Add(this, &UIGameBindingSettingsWindow::OnReset);
}

void UIGameBindingSettingsWindow::Init() {
    bindings = MireInput::GetGameBindings();
    SmoothMouseWheelScroll::EnsureForItem(scrollRect, WHEEL_STEP);
    SmoothMouseWheelScroll::EnsureForItem(scrollRectGamepad, WHEEL_STEP);
    MireWindow::Init();
    GetGamepadNavigationController()->loopVerticalNavigation = true;
    ChainTheFootsButtonsDownwards();
}

// Reset and OK stand side by side under the rows. Down walks on from Reset to OK, and Up back, so that the arrows that
// walk the rows reach both, and not OK with Right alone. Right and Left step between the two as they stand, and not
// from OK back up into the list.
void UIGameBindingSettingsWindow::ChainTheFootsButtonsDownwards() {
    const Ref<MireButton> reset = restoreDefaultBindings;
    const Ref<MireButton> ok = okBtn;
    if (!reset || !ok) return;
    GamepadNavigationItem::ChainDownwards(reset->GetSceneObject(), ok->GetSceneObject());
    const Ref<GamepadNavigationItem> resetItem = reset->GetComponent<GamepadNavigationItem>();
    const Ref<GamepadNavigationItem> okItem = ok->GetComponent<GamepadNavigationItem>();
    if (resetItem && okItem) resetItem->SetCustomDirectionItem(GUIDirection::Right, okItem, true);
}

// Reset stands under the keyboard's list. The nearest row above it on screen is the one at the foot of the list's
// view, with the rows scrolled below it out of reach by Up: Up from Reset goes to the list's last row that takes a
// new key instead, which the list scrolls into view.
// Down from OK comes round to the first row the same way, and not to a row scrolled out of sight under the view.
void UIGameBindingSettingsWindow::LeadUpFromResetToTheLastRow() {
    const Ref<MireButton> reset = restoreDefaultBindings;
    const Ref<GamepadNavigationItem> resetItem = reset ? reset->GetComponent<GamepadNavigationItem>() : nullptr;
    if (resetItem) resetItem->SetCustomDirectionItem(GUIDirection::Up, ChangeableRowItem(false));
    const Ref<MireButton> ok = okBtn;
    const Ref<GamepadNavigationItem> okItem = ok ? ok->GetComponent<GamepadNavigationItem>() : nullptr;
    if (okItem) okItem->SetCustomDirectionItem(GUIDirection::Down, ChangeableRowItem(true));
}

Ref<GamepadNavigationItem> UIGameBindingSettingsWindow::ChangeableRowItem(bool first) const {
    const int count = cachedBindingElements.Count();
    for (int step = 0; step < count; ++step) {
        const Ref<UIGameBindingElement> row = cachedBindingElements.ValueAt(first ? step : count - 1 - step);
        if (!UIGameBindingElement::CanBeRebound(row->GetKeyBinding()->keyCode)) continue;
        return row->GetComponentInChildren<GamepadNavigationItem>(Inactive::Include);
    }
    return nullptr;
}

void UIGameBindingSettingsWindow::Redraw() {
    MireWindow::Redraw();
    SetLockOnBindingButtons(false);
    ReleaseRows();
    DrawKeyboardRows();
    DrawGamepadRows();
    LeadUpFromResetToTheLastRow();
    UIExtensions::RefreshContentFitter(GetTransform());
    UIExtensions::ResetPosition(scrollRect);
    UIExtensions::ResetPosition(scrollRectGamepad);
}

void UIGameBindingSettingsWindow::ReleaseRows() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const auto& [key, row] : cachedBindingElements) pooler->ReleaseElementToPool(row);
    cachedBindingElements.Clear();
    for (const Ref<UIGameBindingElement>& row : gamepadBindingsList) pooler->ReleaseElementToPool(row);
    gamepadBindingsList.Clear();
}

void UIGameBindingSettingsWindow::DrawKeyboardRows() {
    for (const GameKey key : keysToBind) {
        const Ref<KeyBinding> binding = FirstBindingOf(bindings->keyBindings, key);
        if (!binding) continue;
        const Ref<UIGameBindingElement> row = TakeRow(scrollRect);
        row->Initialize(binding, {this, &UIGameBindingSettingsWindow::UpdateBinding},
                        {this, [this] { SetLockOnBindingButtons(true); }},
                        {this, [this] { SetLockOnBindingButtons(false); }});
        cachedBindingElements.Set(key, row);
    }
}

void UIGameBindingSettingsWindow::DrawGamepadRows() {
    for (const GameKey key : gamepadBindings) {
        const Ref<GamepadBinding> binding = FirstBindingOf(bindings->gamepadBindings, key);
        if (!binding) continue;
        const Ref<UIGameBindingElement> row = TakeRow(scrollRectGamepad);
        row->InitializedForGamepad(binding);
        gamepadBindingsList.Add(row);
    }
}

// Lit from the start on the first row, as the settings are, so that the first key moves from a row the player sees.
void UIGameBindingSettingsWindow::Open(Ref<MireWidgetDataBase> record) {
    MireWindow::Open(record);
    LightPreferredItem();
}

void UIGameBindingSettingsWindow::Close() {
    // A capture must end with a key first.
    if (isLocked) return;
    MireWindow::Close();
    const Callback<> closed = std::exchange(onClosed, {});
    closed();
}

void UIGameBindingSettingsWindow::SetLockOnBindingButtons(bool state) {
    if (isLocked && !state) captureEndFrame = Time::FrameCount();
    isLocked = state;
    okBtn->SetInteractable(!state);
    restoreDefaultBindings->SetInteractable(!state);
    for (const auto& [key, row] : cachedBindingElements) row->ChangeIsAvailable(!state);
    PrintTips();
}

// A key that other rows hold is taken from them only once the player has said so; the same key again changes nothing.
void UIGameBindingSettingsWindow::UpdateBinding(Ref<UIGameBindingElement> row) {
    if (row->GetKeyBinding()->keyCode == row->KeyBeforeCapture()) {
        EndChange();
        return;
    }
    const List<Ref<UIGameBindingElement>> holders = RowsHoldingKeyOf(row);
    if (holders.IsEmpty()) {
        TakeKeyFor(row->GetKeyBinding());
        return;
    }
    AskToTakeKey(row, holders);
}

List<Ref<UIGameBindingElement>> UIGameBindingSettingsWindow::RowsHoldingKeyOf(
    const Ref<UIGameBindingElement>& row) const {
    const Ref<KeyBinding> changed = row->GetKeyBinding();
    List<Ref<UIGameBindingElement>> holders;
    for (const auto& [key, other] : cachedBindingElements) {
        const Ref<KeyBinding> binding = other->GetKeyBinding();
        if (other == row || !binding || binding->keyCode != changed->keyCode) continue;
        if (!GameBindings::KeepsItsKey(binding->gameKey)) holders.Add(other);
    }
    return holders;
}

// The window stays locked while the question is open, so that nothing else can be pressed before it is answered.
void UIGameBindingSettingsWindow::AskToTakeKey(const Ref<UIGameBindingElement>& row,
                                               const List<Ref<UIGameBindingElement>>& holders) {
    std::string names;
    for (int index = 0; index < holders.Count(); ++index) {
        if (index > 0) names += index + 1 == holders.Count() ? " " + MireLocBase::L("ui_key_taken_and") + " " : ", ";
        names += MireLocBase::L(holders[index]->GetKeyBinding()->localeId);
    }
    const Ref<KeyBinding> changed = row->GetKeyBinding();
    const std::string question =
        MireLocBase::L("ui_key_taken_question", UIGameBindingElement::GetTextForKeyCode(changed->keyCode), names,
                       MireLocBase::L(changed->localeId));
    const Callback<> take = {this, [this, changed] {
                                 MireUI::GetWindow<UIDialogWindow>()->Close();
                                 TakeKeyFor(changed);
                             }};
    const Callback<> keep = {this, [this, row] {
                                 MireUI::GetWindow<UIDialogWindow>()->Close();
                                 row->RestoreKeyBeforeCapture();
                                 EndChange();
                             }};
    MireUI::GetWindow<UIDialogWindow>()->Open(
        New<UIDialogWindowData>(MireLocBase::L("ui_key_taken_header"), question, take, keep));
}

void UIGameBindingSettingsWindow::TakeKeyFor(const Ref<KeyBinding>& changed) {
    Ref<KeyBinding> interaction;
    for (const Ref<KeyBinding>& binding : bindings->keyBindings) {
        const bool isTaken = binding->gameKey != changed->gameKey && binding->keyCode == changed->keyCode;
        if (isTaken && !GameBindings::KeepsItsKey(binding->gameKey)) binding->keyCode = KeyCode::None;
        if (binding->gameKey == GameKey::Interaction && !interaction) interaction = binding;
    }
    // The second key that skips speech always follows the interaction key.
    if (interaction) {
        if (const Ref<KeyBinding> skip = FirstBindingOf(bindings->keyBindings, GameKey::SpeechSkip2)) {
            skip->keyCode = interaction->keyCode;
        }
    }
    GameSettings::Instance()->SaveCurrentGameBindings();
    ControllerIconLibrary::UpdateStandaloneIcons();
    EndChange();
    OnBtnUpdated();
}

void UIGameBindingSettingsWindow::EndChange() {
    SetLockOnBindingButtons(false);
    RefreshKeyLabels();
}

void UIGameBindingSettingsWindow::OnReset() {
    GameSettings::Instance()->ApplyDefaultGameBindings();
    RefreshKeyLabels();
    OnBtnUpdated();
}

void UIGameBindingSettingsWindow::RefreshKeyLabels() {
    for (const auto& [key, row] : cachedBindingElements) row->UpdateKeyLabel();
}

// A pad only reads the rows. With the keyboard Return captures the lit row's key, and a capture waits for a key
// before anything else can be pressed.
void UIGameBindingSettingsWindow::PrintTips() {
    if (!mireButtonTips) return;
    if (MireInput::IsGamepadActive()) {
        mireButtonTips->Print({MireGameKeyTip::Back()});
        return;
    }
    if (isLocked) {
        mireButtonTips->Print(
            {{GameKey::Select, "ui_change_key", false, false}, {GameKey::Back, "tip_cancel", true, false}});
        return;
    }
    mireButtonTips->Print({{GameKey::Select, "ui_change_key", true, false}, MireGameKeyTip::Back(true, false)});
}

// Return changes a key only on a row; on Reset and OK it presses the button, and the foot says so.
void UIGameBindingSettingsWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    const bool onAButton = item && !item->GetComponentInParent<UIGameBindingElement>();
    if (!mireButtonTips || !onAButton || MireInput::IsGamepadActive()) {
        PrintTips();
        return;
    }
    mireButtonTips->Print({MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)});
}

bool UIGameBindingSettingsWindow::IsCapturing() const { return isLocked || Time::FrameCount() == captureEndFrame; }

// Escape is no key to bind: during a capture it gives the wait up and leaves the row its key. With the question
// about a taken key open, the question answers it.
bool UIGameBindingSettingsWindow::CancelCapture() {
    for (const auto& [key, row] : cachedBindingElements) {
        if (row->IsChanging()) {
            row->CancelBindingCapture();
            return true;
        }
    }
    return false;
}

bool UIGameBindingSettingsWindow::OnPressedBack() {
    if (CancelCapture()) return true;
    if (IsCapturing()) return true;
    return MireWindow::OnPressedBack();
}

// The key that a capture takes is the capture's alone: it neither moves the focus nor presses the lit row again.
GameKeyDelegates UIGameBindingSettingsWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    const struct {
        GameKey key;
        GUIDirection direction;
    } moves[] = {{GameKey::Left, GUIDirection::Left},
                 {GameKey::Right, GUIDirection::Right},
                 {GameKey::Up, GUIDirection::Up},
                 {GameKey::Down, GUIDirection::Down}};
    for (const auto& [key, direction] : moves) {
        keys.Set(key, {this, [this, key, direction] {
                           return IsCapturing() || mireWindowInputController->Navigate(direction, key);
                       }});
    }
    keys.Set(GameKey::Select,
             {this, [this] { return IsCapturing() || mireWindowInputController->SelectFocusedItem(); }});
    return keys;
}

void UIGameBindingSettingsWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    UIExtensions::RefreshContentFitter(GetTransform());
}

}  // namespace hollowmere
