#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions that read and change the named values of the world object in scope, or of one found by tag.
void RegisterWorldObjectParameterFunctions(FunctionContext& functions);
// Those that change the variation, perks, interaction and existence of world objects.
void RegisterWorldObjectPerkFunctions(FunctionContext& functions);
// Those that change a value of an object found by id, and that run a rule on an object found by tag.
void RegisterOtherWorldObjectFunctions(FunctionContext& functions);

}  // namespace hollowmere
