/*
 * Registers four flow nodes for finishing the crafts of zombie sites, each derived from
 * HMCustomFlowNode, and defines their FinishCraft and RegisterPorts, whose bodies consist of
 * PENDING() alone.
 */
#include "engine/reflect/Reflect.h"
#include "game/scripting/nodes/ZombieSiteNodes.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(Flow_FinishZombieMineCraft, HMCustomFlowNode) {}
REFLECT(Flow_FinishZombieSawmillCraft, HMCustomFlowNode) {}
REFLECT(Flow_FinishZombieClayCraft, HMCustomFlowNode) {}
REFLECT(Flow_FinishZombieSandCraft, HMCustomFlowNode) {}

// The parameters are unnamed because the body reads neither of them.
void Flow_FinishZombieMineCraft::FinishCraft(Ref<WgoData>, bool) { PENDING(); }
void Flow_FinishZombieMineCraft::RegisterPorts() { PENDING(); }
void Flow_FinishZombieSawmillCraft::FinishCraft(Ref<WgoData>, bool) { PENDING(); }
void Flow_FinishZombieSawmillCraft::RegisterPorts() { PENDING(); }
void Flow_FinishZombieClayCraft::FinishCraft(Ref<WgoData>, bool) { PENDING(); }
void Flow_FinishZombieClayCraft::RegisterPorts() { PENDING(); }
void Flow_FinishZombieSandCraft::FinishCraft(Ref<WgoData>, bool) { PENDING(); }
void Flow_FinishZombieSandCraft::RegisterPorts() { PENDING(); }

}  // namespace hollowmere
