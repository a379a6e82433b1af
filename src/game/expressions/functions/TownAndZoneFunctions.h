#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions that make town buildings, take down signboards and repair houses.
void RegisterTownAndZoneFunctions(FunctionContext& functions);
// Those about gardens, the panic machine, the church, zone qualities and which buildings may be built.
void RegisterGardenAndZoneFunctions(FunctionContext& functions);

}  // namespace hollowmere
