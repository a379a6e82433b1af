#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/Prelude.h"

namespace hollowmere {

// Reads an animator's names for the editing tools. The game has no such tools, so nothing is gathered.
namespace EditorAnimatorHelper {

inline void ScanAnimator(const Ref<SceneObject>& target, List<std::string>& states, List<std::string>& triggers,
                         List<std::string>& parameters, AnimatorParameterType parameterType) {}

}  // namespace EditorAnimatorHelper

}  // namespace hollowmere
