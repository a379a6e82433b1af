#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions that show tutorials, switch tutorial mode and run the panic reduction machine.
void RegisterTutorialAndMachineFunctions(FunctionContext& functions);

}  // namespace hollowmere
