#include "engine/reflect/Reflect.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/windows/character/CharMainPageWidget.h"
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

REFLECT(CharMainPageWidgetData, MireWidgetDataBase) {}
REFLECT(CharMainPageWidget, MireWidgetBase) {}

void CharMainPageWidgetData::Construct(const Ref<GameSave>&) { PENDING(); }
void CharMainPageWidgetData::HideBag() { PENDING(); }
bool CharMainPageWidgetData::IsBagShown() const {
    PENDING();
    return false;
}
Ref<InventoryWidgetData> CharMainPageWidgetData::BagInventoryWidgetData() const {
    PENDING();
    return {};
}
void CharMainPageWidgetData::SetOnBagShow(Callback<void(Ref<Item>)>) { PENDING(); }
void CharMainPageWidgetData::SetOnBagHide(Callback<void(Ref<Item>)>) { PENDING(); }

void CharMainPageWidget::Init() { PENDING(); }
void CharMainPageWidget::Redraw() { PENDING(); }
void CharMainPageWidget::Hide() {
    PENDING();
    MireWidget::Hide();
}
List<MireGameKeyTip> CharMainPageWidget::GetTips(Ref<GamepadNavigationItem>) {
    PENDING();
    return {};
}
void CharMainPageWidget::TestDraw() { PENDING(); }
void CharMainPageWidget::OnBagShown(Ref<Item>) { PENDING(); }
void CharMainPageWidget::OnBagHide(Ref<Item>) { PENDING(); }
bool CharMainPageWidget::IsBagModeEnabled() const {
    PENDING();
    return false;
}
void CharMainPageWidget::OnAllToChestPressed() { PENDING(); }

}  // namespace hollowmere
