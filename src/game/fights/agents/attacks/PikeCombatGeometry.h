#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class FightingAgent;

// Where a pike can reach: along the fighter's facing, within a band to either side.
namespace PikeCombatGeometry {

bool IsAlignedForStrike(const Ref<FightingAgent>& agent, Vector3 enemyPosition, float lateralTolerance);

}  // namespace PikeCombatGeometry
}  // namespace hollowmere
