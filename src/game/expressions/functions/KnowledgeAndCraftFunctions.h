#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions about what the player knows (techs, crafts, buildings, map icons), vendors, reputation and the
// crafts of the station in scope.
void RegisterKnowledgeFunctions(FunctionContext& functions);
void RegisterVendorAndCraftFunctions(FunctionContext& functions);

}  // namespace hollowmere
