#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions about fighters' weapons and armor, the combat values of items, fighting levels and barricades.
void RegisterFightFunctions(FunctionContext& functions);

}  // namespace hollowmere
