/*
 * Answers each command request with a walk to a point offset from where the fighter stands at that
 * moment. The point is computed anew on each call, so it shifts along with the walker.
 */
#include "game/scripting/Event_03_GoToDir.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

Ref<MobCommand> Event_03_GoToDir::GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets&) {
    const Ref<Wgo> walker = agent ? agent->GetWgo() : nullptr;
    if (!walker) {
        Log::Error("Event_03_GoToDir: the fighter has no world object to walk from");
        return nullptr;
    }
    // Direction is used at its own length: (0, 0, 2) with a Distance of 3 leads 6 units along z.
    const Vector3 destination = walker->GetTransform()->Position() + Direction * Distance;
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>());
    return MobCommandExtensions::ToPosition(walk, destination.x, destination.y, destination.z);
}

REFLECT(Event_03_GoToDir, AgentAI) {
    FIELD(Direction);
    FIELD(Distance);
}

}  // namespace hollowmere
