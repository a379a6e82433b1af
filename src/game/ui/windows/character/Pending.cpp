#include "engine/reflect/Reflect.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/PerkWidgetData.h"
#include "game/ui/windows/character/QuestTreePageWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/UICustomizationWindow.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"

namespace hollowmere {

REFLECT(UICustomizationWindow, MireWindowBase) {}
REFLECT(UITechTreeElementWindowData, MireWidgetDataBase) {}
REFLECT(UITechTreeElementWindow, MireWindowBase) {}

void PerkWidgetData::Construct(const Ref<PerkData>&, bool) { PENDING(); }

REFLECT(TechTreePageWidget, UIBehaviour) {}
REFLECT(QuestTreePageWidget, UIBehaviour) {}

void QuestTreePageWidget::OpenWindowFromScratchOnSelectedQuest(const Ref<QuestData>&) { PENDING(); }

void QuestTreePageWidget::Display(const std::string&) { PENDING(); }

void TechTreePageWidget::DisplayLastTab(const std::string&) { PENDING(); }
bool TechTreePageWidget::OnPressedNextTechTab() {
    PENDING();
    return false;
}
bool TechTreePageWidget::OnPressedPrevTechTab() {
    PENDING();
    return false;
}

void CharacterWindow::TryShowInspirationTutorial() { PENDING(); }

}  // namespace hollowmere
