#include "game/ui/windows/menus/MenuKeyboardNavigation.h"

#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere::MenuKeyboardNavigation {

void KeepReady(MireWindowBase& window) {
    if (MireInput::IsGamepadActive() || !window.IsShownAndTop()) return;
    const Ref<GamepadNavigationController> navigation = window.GetGamepadNavigationController();
    if (navigation->IsEnabled()) return;
    navigation->Enable();
    navigation->ReinitItems(false);
}

}  // namespace hollowmere::MenuKeyboardNavigation
