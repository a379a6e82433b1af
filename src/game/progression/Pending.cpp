/*
 * Defines methods of the talent level-up widgets with PENDING() as their body, and reflects two of
 * the types with no fields listed. Hide is the one method that also goes on to its base,
 * MireWidget::Hide.
 */
#include "engine/reflect/Reflect.h"
#include "game/progression/TalentData.h"
#include "game/progression/screens/TalentLevelUpWidget.h"
#include "game/progression/screens/TalentLevelUpsWidget.h"

namespace hollowmere {

void TalentLevelUpWidget::PreparePooledOptionalParts() { PENDING(); }

void TalentLevelUpWidget::TestDraw() { PENDING(); }

REFLECT(TalentLevelUpsWidgetData, MireWidgetDataBase) {}
REFLECT(TalentLevelUpsWidget, MireWidgetBase) {}

void TalentLevelUpsWidgetData::Construct(Ref<TalentData>) { PENDING(); }

void TalentLevelUpsWidget::Init() { PENDING(); }

void TalentLevelUpsWidget::Redraw() { PENDING(); }

void TalentLevelUpsWidget::Hide() {
    PENDING();
    MireWidget::Hide();
}

void TalentLevelUpsWidget::TestDraw() { PENDING(); }

void TalentLevelUpsWidget::OnTalentLevelUpPurchased(std::string, std::string) { PENDING(); }

}  // namespace hollowmere
