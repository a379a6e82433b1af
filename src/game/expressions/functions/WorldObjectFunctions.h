#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions that make, replace, hide and find world objects and change the states of their parts.
void RegisterWorldObjectFunctions(FunctionContext& functions);

}  // namespace hollowmere
