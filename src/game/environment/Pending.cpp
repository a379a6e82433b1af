#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/environment/CPDirectShadowsBlur.h"
#include "game/environment/DeformTextureCamera.h"
#include "game/environment/IndoorAreaData.h"

namespace hollowmere {

void CPDirectShadowsBlur::Initialize() { PENDING(); }

REFLECT(DeformTextureCamera, Behaviour) {}

void DeformTextureCamera::ChangeRenderTargetSize(int, int, float) { PENDING(); }

}  // namespace hollowmere
