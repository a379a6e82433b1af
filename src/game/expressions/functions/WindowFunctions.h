#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions that open the windows of stations, the character, notes and techs.
void RegisterStationWindowFunctions(FunctionContext& functions);
void RegisterTechWindowFunctions(FunctionContext& functions);

}  // namespace hollowmere
