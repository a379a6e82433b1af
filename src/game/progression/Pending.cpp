#include "game/progression/screens/TalentLevelUpWidget.h"

namespace hollowmere {

void TalentLevelUpWidget::PreparePooledOptionalParts() { PENDING(); }

void TalentLevelUpWidget::TestDraw() { PENDING(); }

}  // namespace hollowmere
