#include "game/fights/FightingGameController.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT_ENUM(FightState);

REFLECT(FightingGameController, Behaviour) {}

namespace {

// The player and other targets that are no world object keep moving.
List<Ref<FightingAgent>> AgentsOf(const FightingTargetsDatabase& targets) {
    List<Ref<FightingAgent>> agents;
    for (const Ref<TargetInfo>& target : targets.AllTargets()) {
        const Ref<Wgo> view = As<Wgo>(target->Entity());
        const Ref<FightingAgent> agent = view ? view->GetComponentInChildren<FightingAgent>() : nullptr;
        if (agent) agents.Add(agent);
    }
    return agents;
}

}  // namespace

FightingGameController::FightingGameController() : targetsDatabase(New<FightingTargetsDatabase>()) {}

Ref<NavMeshGraph> FightingGameController::RecastGraph() {
    if (recastGraph) return recastGraph;
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const int slot = static_cast<int>(MireConsts::Navigation::Graph::Fighting_Recast);
    recastGraph = pathfinder ? As<NavMeshGraph>(pathfinder->GraphAt(slot)) : nullptr;
    return recastGraph;
}

void FightingGameController::PauseAgentsMovement() {
    if (!CurrentLevel()) return;
    for (const Ref<FightingAgent>& agent : AgentsOf(*targetsDatabase)) {
        agent->PauseMovement();
        agent->PauseCombatAnimator();
    }
}

void FightingGameController::UnpauseAgentsMovement() {
    if (!CurrentLevel()) return;
    for (const Ref<FightingAgent>& agent : AgentsOf(*targetsDatabase)) {
        agent->ResumeCombatAnimator();
        agent->UnpauseMovement();
    }
}

}  // namespace hollowmere
