#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WsoData;

namespace TownUtils {

// Repairs one stage of a town house, or every stage for -1, and grants the house's town quality once it is whole.
// Returns the parts repaired.
int RepairHouse(const Ref<WsoData>& house, int stageIndex);
// Every house of the temple's village.
void RepairWholeTown();

}  // namespace TownUtils
}  // namespace hollowmere
