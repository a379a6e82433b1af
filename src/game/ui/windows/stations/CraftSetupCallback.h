#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftDef;
class CraftParamsData;
class NeedItemData;

// How every craft setup window hands a confirmed craft back to its opener: the craft, the item chosen for each
// need, the run's parameters and the count.
using CraftSetupCallback = Callback<void(Ref<CraftDef>, List<Ref<NeedItemData>>, Ref<CraftParamsData>, int)>;

}  // namespace hollowmere
