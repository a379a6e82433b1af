#include "engine/reflect/Reflect.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/UICustomizationWindow.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"

namespace hollowmere {

REFLECT(UIMapWindow, MireWindowBase) {}
REFLECT(UICustomizationWindow, MireWindowBase) {}

// The map page

REFLECT(MapPageWidget, MireWidgetBase) {}

void MapPageWidget::Redraw() { PENDING(); }
void MapPageWidget::TestDraw() { PENDING(); }
void MapPageWidget::UpdateGamepadDependentStuff() { PENDING(); }

}  // namespace hollowmere
