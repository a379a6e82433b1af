/*
 * Declares one function without arguments that hands its caller a task.
 */
#pragma once

#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

namespace Ps4SaveViewPoolPrewarm {

Task<> PrewarmLoadedScenesAsync();

}  // namespace Ps4SaveViewPoolPrewarm

}  // namespace hollowmere
