#include "game/ui/windows/character/PerkWidgetData.h"

namespace hollowmere {

void PerkWidgetData::Construct(const Ref<PerkData>&, bool) { PENDING(); }

}  // namespace hollowmere
