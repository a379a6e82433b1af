#include "game/streaming/EditorOnlyComponentStripper.h"

namespace hollowmere {

void EditorOnlyComponentStripper::StripCreated(const Ref<SceneObject>&) { PENDING(); }

}  // namespace hollowmere
