#include "engine/reflect/Reflect.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"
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
