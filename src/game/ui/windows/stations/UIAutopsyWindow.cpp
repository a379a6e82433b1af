/*
 * Adapts the shared body table window to the autopsy table: skull text comes from the table's
 * zombie, and the take-body button is passed to the window's record.
 */
#include "game/ui/windows/stations/UIAutopsyWindow.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"

namespace hollowmere {

REFLECT(UIAutopsyWindow, BodyTableWindowBase) {}

std::string UIAutopsyWindow::GetCollarSkullsText() const {
    if (!data || !data->table) return {};
    return BodyTableWindowParts::CollarSkullsText(data->zombieWgoData);
}

bool UIAutopsyWindow::OnTakeBodyButtonPressed() {
    if (data) data->TakeBody();
    return true;
}

std::string_view UIAutopsyWindow::TestTableId() const { return "autopsy_table_1"; }

}  // namespace hollowmere
