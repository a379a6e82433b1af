#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions with which growing and respawning objects move on to their next stage.
void RegisterSpawningFunctions(FunctionContext& functions);

}  // namespace hollowmere
