#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions for plain values and conditions, and for the player's, the world's and the attacker's values.
void RegisterValueFunctions(FunctionContext& functions);
// The two that the shorthand writes for `$name *= value` and `$name /= value`; they come last in the table.
void RegisterPlayerValueScalingFunctions(FunctionContext& functions);

}  // namespace hollowmere
