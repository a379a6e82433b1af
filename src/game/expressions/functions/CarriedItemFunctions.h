#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions about what the player carries overhead and holds in hand, and about putting it in or taking it out.
void RegisterCarriedItemFunctions(FunctionContext& functions);

}  // namespace hollowmere
