#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WsoData;

namespace TownUtils {

// Repairs one stage of a town house, or every stage for -1, and grants the house's town quality once it is whole.
void RepairHouse(const Ref<WsoData>& house, int stageIndex);

}  // namespace TownUtils
}  // namespace hollowmere
