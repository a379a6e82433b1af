#include "game/navigation/graphs/PathCalculationUnit.h"

#include "engine/navigation/PathRequester.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace hollowmere {

REFLECT(PathCalculationUnit, Behaviour) { FIELD(seeker); }

Ref<PathRequester> PathCalculationUnit::Seeker() {
    if (!seeker) seeker = GetComponent<PathRequester>();
    if (!seeker) seeker = GetSceneObject()->AddComponent<PathRequester>();
    return seeker.Get();
}

Color PathCalculationUnit::SegmentColor(int segment, int pointCount) {
    const float t = pointCount > 1 ? Math::Clamp01(static_cast<float>(segment - 1) / (pointCount - 1)) : 0;
    return Color(1 - t, t, 0, 1);
}

}  // namespace hollowmere
