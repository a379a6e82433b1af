/*
 * Shows the window by activating the scene object that the behaviour sits on.
 */
#include "game/ui/windows/menus/UIUnsupportedResolutionWindow.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(UIUnsupportedResolutionWindow, Behaviour) {}

void UIUnsupportedResolutionWindow::Open() { GetSceneObject()->SetActive(true); }

}  // namespace hollowmere
