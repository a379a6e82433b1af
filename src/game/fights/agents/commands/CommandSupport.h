#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;
class FightingAgent;
class ICombatEntity;
class MireExpression;
class Wgo;

// Fighters measure on the ground: the height between two points does not count.
inline Vector3 GroundOffset(Vector3 from, Vector3 to) { return (to - from).WithY(0); }
inline float GroundDistance(Vector3 from, Vector3 to) { return GroundOffset(from, to).Magnitude(); }

// The animation of the object's main part, or none.
Ref<AnimationComponentBase> MainAnimation(const Ref<Wgo>& view);

// The target still stands: it exists, is not destroyed and has hit points left.
bool IsAliveTarget(const Ref<ICombatEntity>& target);

// One of the agent's fighter numbers, worked out for its own world object; 0 without a definition.
float EvaluateForAgent(const Ref<FightingAgent>& agent, const Ref<MireExpression>& number);

// Where a shot aims from: the equipped weapon, else the agent itself.
Vector3 WeaponPosition(const Ref<FightingAgent>& agent);

// The unit direction from one point to another, or zero when they nearly meet.
Vector3 AimDirection(Vector3 from, Vector3 to);

}  // namespace hollowmere
