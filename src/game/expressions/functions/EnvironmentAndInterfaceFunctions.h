#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions about weather, light and post effects, windows and notices, the town's vendors and GD points.
void RegisterEnvironmentAndInterfaceFunctions(FunctionContext& functions);

}  // namespace hollowmere
