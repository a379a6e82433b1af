#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

// The functions with which rules change quests, knowledge, perks and talents.
void RegisterProgressionFunctions(FunctionContext& functions);
void RegisterQuestFunctions(FunctionContext& functions);

}  // namespace hollowmere
