#include "game/ui/windows/menus/MenuKeyboardNavigation.h"

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere::MenuKeyboardNavigation {
namespace {

Ref<MireButton> HoveredButton() {
    const Ref<SceneObject> hovered = EventSystem::HoveredObject();
    return hovered ? hovered->GetComponentInParent<MireButton>() : nullptr;
}

// One button is lit at a time. Moving the mouse takes the light from the keys' focus back to the button under the
// pointer; a key that moves the focus takes it from the button under the pointer.
void KeepOneHighlight(const GamepadNavigationController& navigation) {
    const Ref<GamepadNavigationItem> focused = navigation.FocusedItem();
    const Ref<MireButton> hovered = HoveredButton();
    if (!focused || (hovered && hovered->GetSceneObject() == focused->GetSceneObject())) return;
    if (Input::MouseDelta() != Vector2::ZERO) {
        focused->Unfocus();
        if (hovered && hovered->CurrentSelectionState() == SelectionState::Normal) hovered->ForceOnEnter();
    } else if (hovered && hovered->CurrentSelectionState() == SelectionState::Highlighted) {
        hovered->ForceOnExit();
    }
}

}  // namespace

void KeepReady(MireWindowBase& window) {
    if (MireInput::IsGamepadActive() || !window.IsShownAndTop()) return;
    const Ref<GamepadNavigationController> navigation = window.GetGamepadNavigationController();
    if (navigation->IsEnabled()) {
        KeepOneHighlight(*navigation);
        return;
    }
    navigation->Enable();
    navigation->ReinitItems(false);
}

}  // namespace hollowmere::MenuKeyboardNavigation
