/*
 * Puts fighters into the current game scene on request and runs them without a fight. Spawning
 * creates the world object, adds it as an agent to a private group that targets the player's team,
 * and gives it an AI; OnFrame then ticks that group. Removal undoes this in reverse, from agent to
 * scene data to object. Agents and world objects are kept in two lists matched by index, so both
 * must change together.
 */
#include "game/fights/agents/debug/DevTestAgentsController.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/debug/DevTestPlayerAttackAI.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(DevTestAgentsController, Behaviour) {
    FIELD(defaultTestAI);
    FIELD(agentsController);
}

void DevTestAgentsController::OnCreate() {
    MireSingleton::OnCreate();
    EnsureGroup();
    EnsureDefaultAI();
}

void DevTestAgentsController::EnsureGroup() {
    if (agentsController) return;
    const Ref<SceneObject> holder = New<SceneObject>(std::string(GROUP_OBJECT_NAME));
    // As a child of this controller's object, the group shares its place in the scene hierarchy.
    holder->GetTransform()->SetParent(GetTransform());
    const Ref<AgentsGroupBehaviourController> group = holder->AddComponent<AgentsGroupBehaviourController>();
    group->SetTargetTeam(MireConsts::Fighting::TeamType::Player);
    agentsController = group;
}

void DevTestAgentsController::EnsureDefaultAI() {
    if (defaultTestAI || aiLoaded) return;
    // Set before the load, so a failed load is not tried again.
    aiLoaded = true;
    defaultTestAI = Assets::Load<DevTestPlayerAttackAI>(DEFAULT_AI_ADDRESSABLE_PATH);
    if (!defaultTestAI)
        Log::Warning("[DevTestAgentsController] Failed to load default AI from: " +
                     std::string(DEFAULT_AI_ADDRESSABLE_PATH));
}

// Null while there is no main game or no player; callers must check.
Ref<GameScene> DevTestAgentsController::GetGameScene() const {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    return player ? player->CurrentGameScene() : nullptr;
}

void DevTestAgentsController::OnFrame() {
    // The group gets no update while the list is empty.
    if (!testAgents.IsEmpty() && agentsController) agentsController->CustomUpdate(Time::DeltaTime());
}

Ref<FightingAgent> DevTestAgentsController::SpawnTestAgent(std::string fighterDefId, Vector3 position,
                                                           const Ref<AgentAI>& ai) {
    if (fighterDefId.empty()) {
        Log::Error("[DevTestAgentsController] Cannot spawn agent: fighterDefId is null or empty");
        return nullptr;
    }
    const Ref<GameScene> scene = GetGameScene();
    // A missing scene and an id that yields no object both end in the error below.
    const Ref<Wgo> view = scene ? scene->AddWgoData(fighterDefId, position) : nullptr;
    if (!view) {
        Log::Error("[DevTestAgentsController] Failed to spawn WGO with id: " + fighterDefId);
        return nullptr;
    }
    // The group is held weakly and may have gone since OnCreate, so it is made again if needed.
    EnsureGroup();
    const Ref<FightingAgent> agent = agentsController->AddWgoAsAgent(view, nullptr, true);
    if (!agent) return nullptr;
    agent->SetGraphMask(MireConsts::Navigation::Graph::RuinedTemple);
    // The caller's AI comes first, then the default; with neither, the agent keeps what it has.
    const Ref<AgentAI> chosen = ai ? ai : Ref<AgentAI>(defaultTestAI);
    if (chosen) agent->SetAgentAI(chosen);
    agent->SetPosition(position, true, true);

    testAgents.Add(agent);
    testWgos.Add(view);
    view->SetIsActiveCombatant(true);
    Log::Message("[DevTestAgentsController] Spawned test agent: {0} at {1}", fighterDefId, position);
    return agent;
}

void DevTestAgentsController::RemoveTestAgent(int index) {
    // Also catches an index below zero, the usual answer of a search that finds nothing.
    if (index < 0 || index >= testAgents.Count()) return;
    const Ref<FightingAgent> agent = testAgents[index];
    // Taken from its own list, so the object can be cleaned up even when the agent is already
    // gone.
    const Ref<Wgo> view = testWgos.HasIndex(index) ? Ref<Wgo>(testWgos[index]) : nullptr;
    if (agent) {
        // Stopped while the agent still belongs to the group and has its world object.
        agent->StopCommandExecution(false);
        const Ref<Wgo> owner = agent->GetWgo();
        if (agentsController && owner && owner->Data()) agentsController->RemoveAgent(owner->Data()->UniqueId());
    }
    if (view) {
        const Ref<GameScene> scene = GetGameScene();
        const Ref<GameSceneData> sceneData = scene ? scene->GetGameSceneData() : nullptr;
        // Must come before Destroy, since the data is reached through the view.
        if (sceneData && view->Data()) sceneData->RemoveWgoData(view->Data());
        Destroy(view->GetSceneObject());
    }
    // Both lists drop the same index, or later agents would be paired with the wrong objects.
    testAgents.RemoveAt(index);
    if (testWgos.HasIndex(index)) testWgos.RemoveAt(index);
}

void DevTestAgentsController::RemoveTestAgent(const Ref<FightingAgent>& agent) {
    RemoveTestAgent(testAgents.IndexOf(agent));
}

void DevTestAgentsController::ClearAllTestAgents() {
    // Backwards, because each removal shifts the entries behind it: three agents go as 2, 1, 0,
    // while counting up would skip the second.
    for (int index = testAgents.Count() - 1; index >= 0; index--) RemoveTestAgent(index);
    testAgents.Clear();
    testWgos.Clear();
    Log::Message("[DevTestAgentsController] Cleared all test agents");
}

}  // namespace hollowmere
