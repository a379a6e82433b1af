/*
 * Supplies the embalming table's own answers to the shared body table window: the collar text, the
 * take-body press and the test table's id.
 */
#include "game/ui/windows/stations/UIEmbalmWindow.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/UICorpseWidget.h"

namespace hollowmere {

REFLECT(UIEmbalmWindow, BodyTableWindowBase) {}

// The text is empty unless a body lies on the table and its corpse record says zombie.
std::string UIEmbalmWindow::GetCollarSkullsText() const {
    const bool showsZombie = data && data->bodyItem && data->CorpseWidgetData && data->CorpseWidgetData->IsZombie;
    if (!showsZombie) return {};
    return BodyTableWindowParts::CollarSkullsText(data->zombieWgoData);
}

bool UIEmbalmWindow::OnTakeBodyButtonPressed() {
    if (const Ref<UICorpseWidget> widget = corpseWidget) widget->OnButtonPressed();
    return true;
}

std::string_view UIEmbalmWindow::TestTableId() const { return "embalming_table_1"; }

}  // namespace hollowmere
