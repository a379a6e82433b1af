#include "game/ui/framework/windows/MireWindowInputController.h"

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

void MireWindowInputController::Construct(Ref<GamepadNavigationController> navigation, GameKeyDelegates windowKeys,
                                          Callback<Ref<GamepadNavigationItem>()> getFocused) {
    gamepadNavigationController = navigation;
    getFocusedAction = std::move(getFocused);
    gameKeyDelegates = std::move(windowKeys);

    gameKeyDelegates.TryAdd(GameKey::Select, {this, &MireWindowInputController::SelectFocusedItem});
    AddNavigationKey(GameKey::Left, GUIDirection::Left);
    AddNavigationKey(GameKey::Right, GUIDirection::Right);
    AddNavigationKey(GameKey::Up, GUIDirection::Up);
    AddNavigationKey(GameKey::Down, GUIDirection::Down);
    AddNavigationKey(GameKey::DpadLeft, GUIDirection::Left);
    AddNavigationKey(GameKey::DpadRight, GUIDirection::Right);
    AddNavigationKey(GameKey::DpadUp, GUIDirection::Up);
    AddNavigationKey(GameKey::DpadDown, GUIDirection::Down);
}

void MireWindowInputController::AddNavigationKey(GameKey key, GUIDirection direction) {
    gameKeyDelegates.TryAdd(key, {this, [this, direction, key] { return Navigate(direction, key); }});
}

bool MireWindowInputController::SelectFocusedItem() {
    if (LightHoveredItemWithKeyboard() || !LightFirstItemWithKeyboard())
        gamepadNavigationController->SelectFocusedItem();
    return true;
}

bool MireWindowInputController::Navigate(GUIDirection direction, GameKey key) {
    if (gamepadNavigationController->ignoreHoldedKeys) MireInput::WaitForRelease(key);
    const bool startsFromTheHover = LightHoveredItemWithKeyboard();
    SetTheRestingPointersHoverAside();
    if (startsFromTheHover || !LightFirstItemWithKeyboard()) gamepadNavigationController->Navigate(direction);
    return true;
}

bool MireWindowInputController::LightHoveredItemWithKeyboard() {
    if (HasKeyboardFocus() || MireInput::IsGamepadActive()) return false;
    const Ref<GamepadNavigationItem> hovered = HoveredItem();
    if (!hovered) return false;
    gamepadNavigationController->Enable();
    gamepadNavigationController->ReinitItems(false, customNavigationItems);
    const Ref<GamepadNavigationItem> lit = SelectableAround(hovered);
    if (!lit) return false;
    gamepadNavigationController->SetFocusedItem(lit);
    return true;
}

// The pointer may rest on a part of a control that is a control of its own for the pad, such as a build entry's
// needed item, while the control around it shows the hover: the keys start from the nearest one that they can light.
Ref<GamepadNavigationItem> MireWindowInputController::SelectableAround(Ref<GamepadNavigationItem> item) const {
    const NavigationItems& selectable = gamepadNavigationController->SelectableItems();
    while (item && !selectable.Contains(item)) item = ItemAround(item);
    return item;
}

Ref<GamepadNavigationItem> MireWindowInputController::ItemAround(const Ref<GamepadNavigationItem>& item) {
    const Ref<Transform> parent = item->GetTransform()->Parent();
    return parent ? parent->GetComponentInParent<GamepadNavigationItem>() : nullptr;
}

Ref<GamepadNavigationItem> MireWindowInputController::HoveredItem() const {
    const Ref<SceneObject> hovered = EventSystem::HoveredObject();
    Ref<GamepadNavigationItem> item = hovered ? hovered->GetComponentInParent<GamepadNavigationItem>() : nullptr;
    for (; item; item = ItemAround(item)) {
        const bool ofThisWindow =
            item->GetComponentInParent<GamepadNavigationController>(Inactive::Include) == gamepadNavigationController;
        if (ofThisWindow && item->IsAvailable()) return item;
    }
    return nullptr;
}

bool MireWindowInputController::HasKeyboardFocus() const {
    const Ref<GamepadNavigationItem> focused = gamepadNavigationController->FocusedItem();
    return gamepadNavigationController->IsEnabled() && focused && focused->IsAvailable();
}

// Before the keys move, so that the hover's tooltip is gone before the lit control puts up its own.
void MireWindowInputController::SetTheRestingPointersHoverAside() {
    if (!MireInput::IsGamepadActive() && EventSystem::HoveredObject()) EventSystem::SetHoverAsideUntilThePointerActs();
}

// An item lit before a page of the window was turned or folded away keeps its light while hidden; the keys start
// afresh on what is shown, as if nothing were lit.
bool MireWindowInputController::LightFirstItemWithKeyboard() {
    if (HasKeyboardFocus() || MireInput::IsGamepadActive()) return false;
    LightPreferredItem();
    return true;
}

// A window lit as it opens, perhaps under a pointer lying still, shows one light: the hover that the pointer would
// put on another control waits until the mouse acts.
void MireWindowInputController::LightPreferredItem() {
    if (!MireInput::IsGamepadActive()) EventSystem::SetHoverAsideUntilThePointerActs();
    gamepadNavigationController->Enable();
    const Ref<GamepadNavigationItem> preferred = getFocusedAction ? getFocusedAction() : nullptr;
    gamepadNavigationController->ReinitItems(!preferred, customNavigationItems);
    if (preferred) gamepadNavigationController->SetFocusedItem(preferred);
}

// Whatever brings the pointer's hover back takes the keys' light, so that one thing looks lit.
void MireWindowInputController::DropKeyboardFocusWhenThePointerActs() {
    if (MireInput::IsGamepadActive() || !EventSystem::HasPointerActed()) return;
    if (gamepadNavigationController->FocusedItem()) gamepadNavigationController->Disable();
}

void MireWindowInputController::Update() {
    if (isActive) DropKeyboardFocusWhenThePointerActs();
    for (const auto& [key, handler] : gameKeyDelegates) {
        if (!isActive) return;
        if (MireInput::GetKeyDown(key) && handler()) MireInput::ClearKeyDown(key);
    }
}

void MireWindowInputController::Enable(bool restoreFocused) {
    isActive = true;
    const bool keysHadTheFocus = std::exchange(wasLitByKeys, false);
    if (!MireInput::IsGamepadActive()) {
        if (restoreFocused && keysHadTheFocus) RestoreKeyboardFocus();
        return;
    }

    gamepadNavigationController->Enable();
    const bool restores = restoreFocused && gamepadNavigationController->HaveSavedFocusForGroup(rememberedGroup);
    gamepadNavigationController->ReinitItems(!restores);
    if (restores) gamepadNavigationController->RestoreFocus(rememberedGroup);
}

void MireWindowInputController::Disable(bool rememberFocused) {
    isActive = false;
    const Ref<GamepadNavigationItem> focused = gamepadNavigationController->FocusedItem();
    if (rememberFocused && focused) {
        rememberedGroup = focused->group;
        gamepadNavigationController->RememberFocused(focused);
        wasLitByKeys = !MireInput::IsGamepadActive();
    }
    gamepadNavigationController->Disable();
}

// A window that the keys had lit before another covered it is lit where it was when it is on top again.
void MireWindowInputController::RestoreKeyboardFocus() {
    if (!gamepadNavigationController->HaveSavedFocusForGroup(rememberedGroup)) return;
    gamepadNavigationController->Enable();
    gamepadNavigationController->ReinitItems(false, customNavigationItems);
    gamepadNavigationController->RestoreFocus(rememberedGroup);
}

void MireWindowInputController::UpdateGamepadDependentStuff() {
    if (!MireInput::IsGamepadActive()) {
        gamepadNavigationController->Disable();
        return;
    }
    LightPreferredItem();
}

}  // namespace MirelightTechnology
