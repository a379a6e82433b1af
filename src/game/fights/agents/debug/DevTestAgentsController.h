/*
 * Declares the singleton that owns the developers' test fighters' bookkeeping: a default AI, a
 * group that ticks them and the lists used to remove them. Spawned agents are addressed by their
 * index in TestAgents or by reference.
 */
#pragma once

#include "game/Prelude.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class AgentAI;
class AgentsGroupBehaviourController;
class DevTestPlayerAttackAI;
class FightingAgent;
class GameScene;
class Wgo;

// Spawns fighters outside a fight for the developers, gives them the test AI and ticks them in a group of their own.
class DevTestAgentsController : public MireSingleton<DevTestAgentsController> {
public:
    static constexpr std::string_view DEFAULT_AI_ADDRESSABLE_PATH = "Dev Test Player Attack AI.asset";
    static constexpr std::string_view GROUP_OBJECT_NAME = "DevTestAgentsController_GroupController";

    Ref<DevTestPlayerAttackAI> defaultTestAI;

    // Returns null when the id is empty or the object or agent can't be made; a null `ai` selects
    // defaultTestAI.
    Ref<FightingAgent> SpawnTestAgent(std::string fighterDefId, Vector3 position, const Ref<AgentAI>& ai);
    // Later agents move down by one, so indexes held from before are stale.
    void RemoveTestAgent(int index);
    void RemoveTestAgent(const Ref<FightingAgent>& agent);
    void ClearAllTestAgents();

    Ref<GameScene> GetGameScene() const;
    const List<Weak<FightingAgent>>& TestAgents() const { return testAgents; }
    // Includes agents that are gone but whose entries haven't been removed.
    int AgentsCount() const { return testAgents.Count(); }
    Ref<AgentsGroupBehaviourController> AgentsController() const { return agentsController; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    REFLECTED(DevTestAgentsController);

    void EnsureGroup();
    void EnsureDefaultAI();

    // Weak: the group's lifetime belongs to its scene object.
    Weak<AgentsGroupBehaviourController> agentsController;
    List<Weak<FightingAgent>> testAgents;
    List<Weak<Wgo>> testWgos;  // beside `testAgents`
    bool aiLoaded = false;
};

}  // namespace hollowmere
