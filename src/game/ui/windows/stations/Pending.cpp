#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/TalentDef.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/progression/PerkData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftRequirementWidget.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/ui/windows/stations/UICraftsTabWidget.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/ui/windows/stations/UIGardenBedWindow.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/ui/windows/stations/UIMixInfoWidget.h"
#include "game/ui/windows/stations/UIPrayReportWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/ui/windows/stations/UISurveyResultWindow.h"
#include "game/ui/windows/stations/UITalentIcon.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIAutopsyWindowData, MireWidgetDataBase) {}
REFLECT(UIAutopsyWindow, MireWindowBase) {}
REFLECT(UIResurrectionWindowData, MireWidgetDataBase) {}
REFLECT(UIResurrectionWindow, MireWindowBase) {}
REFLECT(UIGardenBedWindowData, MireWidgetDataBase) {}
REFLECT(UIGardenBedWindow, MireWindowBase) {}
REFLECT(UISurveyResultWindowData, MireWidgetDataBase) {}
REFLECT(UISurveyResultWindow, MireWindowBase) {}
REFLECT(UIAlchemyFolioWindowData, MireWidgetDataBase) {}
REFLECT(UIAlchemyFolioWindow, MireWindowBase) {}
REFLECT(UIPrayReportWindowData, MireWidgetDataBase) {}
REFLECT(UIPrayReportWindow, MireWindowBase) {}

void UIAlchemyFolioWindowData::FillFromGaveSave(const Ref<WgoData>&) { PENDING(); }

REFLECT(UICraftItemCellData, Object) {}

void UICraftItemCellData::Construct(Ref<NeedItemData>, Ref<hollowmere::MultiInventory>, Callback<>, float, std::string,
                                    Ref<hollowmere::WgoData>) {
    PENDING();
}

void UICraftItemCellData::Construct(Ref<NeedItemData>, Ref<hollowmere::MultiInventory>, Callback<>, float, bool,
                                    Ref<hollowmere::WgoData>) {
    PENDING();
}

void UICraftItemCellData::NextItem() { PENDING(); }

void UICraftItemCellData::PrevItem() { PENDING(); }

std::string UICraftItemCellData::GetRunesFromCurrentItem() const {
    PENDING();
    return {};
}

bool UICraftItemCellData::HasVariantInInventory(const Ref<NeedItemData>&) const {
    PENDING();
    return false;
}

void UICraftItemCellData::FillItemVariants(const Ref<NeedItemData>&) { PENDING(); }

int UICraftItemCellData::HaveCount() const {
    PENDING();
    return 0;
}

REFLECT(UITalentIcon, UIBehaviour) {}

void UITalentIcon::Draw(const Ref<TalentDef>&, int, bool, bool) { PENDING(); }

void UITalentIcon::Draw(const Ref<TalentDef>&, int, bool) { PENDING(); }

void UITalentIcon::Draw(const Ref<TalentDef>&, const std::string&) { PENDING(); }

void UITalentIcon::DrawTalentIcon(const Ref<TalentDef>&) { PENDING(); }

REFLECT(UICraftItemCell, UIBehaviour) {}

void UICraftItemCell::Draw(Ref<UICraftItemCellData>, Callback<>, bool) { PENDING(); }

void UICraftItemCell::RedrawItem() { PENDING(); }

void UICraftItemCell::SetMultiplierValue(int) { PENDING(); }

void UICraftItemCell::Flush() { PENDING(); }

void UICraftItemCell::UpdateSize(bool) { PENDING(); }

void UICraftItemCell::OnNextItem() { PENDING(); }

void UICraftItemCell::OnPrevItem() { PENDING(); }

Ref<GamepadNavigationItem> UICraftItemCell::GetGamepadNavigationItem() {
    PENDING();
    return {};
}

void UICraftItemCell::OnCreate() {}

REFLECT(UICraftRequirementWidgetData, MireWidgetDataBase) {}
REFLECT(UICraftRequirementWidget, MireWidgetBase) {}

void UICraftRequirementWidgetData::Construct(std::string, std::string, float, List<Ref<PerkData>>, Ref<CraftDefBase>,
                                             Ref<Item>, bool, bool) {
    PENDING();
}

void UICraftRequirementWidgetData::Construct(std::string, std::string, bool, bool) { PENDING(); }

void UICraftRequirementWidget::Redraw() { PENDING(); }

void UICraftRequirementWidget::Hide() {
    PENDING();
    MireWidget::Hide();
}

void UICraftRequirementWidget::OnOver() { PENDING(); }

void UICraftRequirementWidget::OnOut() { PENDING(); }

void UICraftRequirementWidget::ShowUITooltip() { PENDING(); }

void UICraftRequirementWidget::HideUITooltip(bool) { PENDING(); }

void UICraftRequirementWidget::OnDisable() {}

REFLECT(UICraftStatusInfoWidgetData, MireWidgetDataBase) {}
REFLECT(UICraftStatusInfoWidget, MireWidgetBase) {}

void UICraftStatusInfoWidgetData::Construct(std::string, Alignment, Ref<class TextStyle>, Ref<Sprite>) { PENDING(); }

void UICraftStatusInfoWidget::Redraw() { PENDING(); }

REFLECT(UIMixInfoWidgetData, MireWidgetDataBase) {}
REFLECT(UIMixInfoWidget, MireWidgetBase) {}

void UIMixInfoWidget::Redraw() { PENDING(); }

REFLECT(UICraftsTabSeparatorWidgetData, MireWidgetDataBase) {}
REFLECT(UICraftsTabSeparatorWidget, MireWidgetBase) {}

void UICraftsTabSeparatorWidget::TestDraw() { PENDING(); }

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
