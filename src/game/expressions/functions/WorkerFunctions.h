#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions about the worker of the station in scope, and about the village's groups and points of interest.
void RegisterWorkerFunctions(FunctionContext& functions);
void RegisterVillageFunctions(FunctionContext& functions);

}  // namespace hollowmere
