#include "game/rendering/animation/AnimationComponentBase.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM_RANGE(AnimationState, 0, 800);
REFLECT(AnimationComponentBase, Behaviour) {}

}  // namespace hollowmere
