#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions about the items of world objects and the player: finding, adding, removing, using and dropping.
void RegisterInventoryFunctions(FunctionContext& functions);

}  // namespace hollowmere
