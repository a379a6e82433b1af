#include "engine/reflect/Reflect.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/ui/windows/stations/UITalentIcon.h"

namespace hollowmere {

REFLECT(UITalentIcon, UIBehaviour) {}

void UITalentIcon::Draw(const Ref<TalentDef>&, int, bool) { PENDING(); }

void UITalentIcon::Hide() { PENDING(); }

REFLECT(UIFishingWindow, MireWindowBase) {}

void UIFishingWindow::TestDraw() { PENDING(); }

bool UIFishingWindow::IsBaitSelectionVisible() const {
    PENDING();
    return false;
}

REFLECT(UIGraveWindow, MireWindowBase) {}

void UIGraveWindow::TestDraw() { PENDING(); }

}  // namespace hollowmere
