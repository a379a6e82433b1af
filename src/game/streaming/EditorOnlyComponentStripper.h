#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace hollowmere {

namespace EditorOnlyComponentStripper {

// Removes the components that only serve authoring from a template or a new instance.
void StripCreated(const Ref<SceneObject>& root);

void StripAll();

}  // namespace EditorOnlyComponentStripper

}  // namespace hollowmere
