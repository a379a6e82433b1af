#include "engine/reflect/Reflect.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/PerkWidgetData.h"
#include "game/ui/windows/character/QuestTreePageWidget.h"
#include "game/ui/windows/character/UICustomizationWindow.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"

namespace hollowmere {

REFLECT(UICustomizationWindow, MireWindowBase) {}
REFLECT(UITechTreeElementWindowData, MireWidgetDataBase) {}
REFLECT(UITechTreeElementWindow, MireWindowBase) {}

void PerkWidgetData::Construct(const Ref<PerkData>&, bool) { PENDING(); }

REFLECT(CharacterWindow, MireWindowBase) {}
REFLECT(QuestTreePageWidget, UIBehaviour) {}

void QuestTreePageWidget::OpenWindowFromScratchOnSelectedQuest(const Ref<QuestData>&) { PENDING(); }

void CharacterWindow::TestDraw() { PENDING(); }

}  // namespace hollowmere
