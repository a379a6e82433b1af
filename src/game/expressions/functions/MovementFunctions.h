#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions that send objects and the player to GD points, scan navigation graphs, spawn effects and count
// achievements.
void RegisterMovementFunctions(FunctionContext& functions);

}  // namespace hollowmere
