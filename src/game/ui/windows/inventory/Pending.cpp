#include "engine/reflect/Reflect.h"
#include "game/ui/windows/inventory/UIContextMenuWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

void UIItemCell::PreparePooledOptionalParts() { PENDING(); }

REFLECT(UIContextMenuWindowWidgetData, MireWidgetDataBase) {}
REFLECT(UIContextMenuWindowData, MireWidgetDataBase) {}
REFLECT(UIContextMenuWindow, MireWindowBase) {}

void UIContextMenuWindowWidgetData::Construct(std::string, Callback<>, bool) { PENDING(); }
void UIContextMenuWindow::Redraw() { PENDING(); }
void UIContextMenuWindow::TestDraw() { PENDING(); }

}  // namespace hollowmere
