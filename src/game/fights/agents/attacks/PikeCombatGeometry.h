#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class FightingAgent;

// Where a pike can reach: along the fighter's facing, within a band to either side.
namespace PikeCombatGeometry {

inline constexpr float REACH_FACTOR = 0.78f;
inline constexpr float MAX_LATERAL_OFFSET = 0.4f;
inline constexpr float LATERAL_HYSTERESIS = 0.15f;  // a strike under way keeps going a little further off the line
inline constexpr float ALONG_TOLERANCE = 0.2f;
inline constexpr float APPROACH_MARGIN = 0.35f;

// The fighter's attack range, less what the thrust's animation does not cover.
float EffectiveReach(const Ref<FightingAgent>& agent);
// How far from its target a pike fighter stands.
float ApproachDistance(const Ref<FightingAgent>& agent);
bool IsAlignedForStrike(const Ref<FightingAgent>& agent, Vector3 enemyPosition, float lateralTolerance);

}  // namespace PikeCombatGeometry
}  // namespace hollowmere
