#include "engine/reflect/Reflect.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {

REFLECT(UIMainMenuWindow, MireWindowBase) {}

void UIMainMenuWindow::TestDraw() { PENDING(); }

}  // namespace hollowmere
