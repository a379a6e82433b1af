#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class NeedItemData;
class UIItemCell;

namespace FightRewardCells {

// Shows the rewards in the cells, in order, and hides the cells left over. Rewards beyond the last cell are not
// shown. Answers how many are shown.
int Draw(const List<Weak<UIItemCell>>& cells, const List<Ref<NeedItemData>>& rewards);

}  // namespace FightRewardCells

}  // namespace hollowmere
