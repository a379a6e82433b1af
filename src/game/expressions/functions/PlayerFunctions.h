#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions about the player's inventories, health, controls, customization and phrases.
void RegisterPlayerFunctions(FunctionContext& functions);

}  // namespace hollowmere
