#pragma once

#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

// On the console with little memory to spare, the parts a loaded save will show are made before the game appears.
namespace Ps4SaveViewPoolPrewarm {

Task<> PrewarmLoadedScenesAsync();

}  // namespace Ps4SaveViewPoolPrewarm

}  // namespace hollowmere
