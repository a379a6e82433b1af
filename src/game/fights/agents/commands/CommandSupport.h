#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;
class Wgo;

// Fighters measure on the ground: the height between two points does not count.
inline Vector3 GroundOffset(Vector3 from, Vector3 to) { return (to - from).WithY(0); }
inline float GroundDistance(Vector3 from, Vector3 to) { return GroundOffset(from, to).Magnitude(); }

// The animation of the object's main part, or none.
Ref<AnimationComponentBase> MainAnimation(const Ref<Wgo>& view);

}  // namespace hollowmere
