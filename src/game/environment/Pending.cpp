/*
 * Gives CPDirectShadowsBlur its Initialize, whose whole body is the PENDING macro.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/IndoorAreaData.h"

namespace hollowmere {

void CPDirectShadowsBlur::Initialize() { PENDING(); }

}  // namespace hollowmere
