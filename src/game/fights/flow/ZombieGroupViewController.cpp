#include "game/fights/flow/ZombieGroupViewController.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ZombieGroupViewController, Behaviour) { FIELD(zombieWgoId); }

}  // namespace hollowmere
