#include "engine/reflect/Reflect.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/ui/windows/stations/UIGardenBedWindow.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/ui/windows/stations/UISurveyResultWindow.h"
#include "game/ui/windows/stations/UITalentIcon.h"

namespace hollowmere {

REFLECT(UIAutopsyWindowData, MireWidgetDataBase) {}
REFLECT(UIAutopsyWindow, MireWindowBase) {}
REFLECT(UIResurrectionWindowData, MireWidgetDataBase) {}
REFLECT(UIResurrectionWindow, MireWindowBase) {}
REFLECT(UIGardenBedWindowData, MireWidgetDataBase) {}
REFLECT(UIGardenBedWindow, MireWindowBase) {}
REFLECT(UISurveyResultWindowData, MireWidgetDataBase) {}
REFLECT(UISurveyResultWindow, MireWindowBase) {}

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
