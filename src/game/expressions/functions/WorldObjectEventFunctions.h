#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

class WgoData;
class ZombieWgoData;

// The functions for zombie rewards, global scripts and the events of world objects.
void RegisterWorldObjectEventFunctions(FunctionContext& functions);

// The zombie whose body lies on the world object; false when there is none.
bool TryGetZombieOnWgo(const Ref<WgoData>& wgoData, Ref<ZombieWgoData>& zombie);

}  // namespace hollowmere
