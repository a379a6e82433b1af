#pragma once

#include <functional>

#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/MobCommand.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {

class AgentsGroupBehaviourController;
class FightingAgent;
class Projectile;
class ProjectilePool;
class FightingTargetsDatabase;
class Wgo;
}  // namespace hollowmere

namespace engine {
class BoxCollider;
class NavMeshGraph;
class Pathfinder;
}  // namespace engine

namespace hollowmere {

// A command that writes down what the agent does with it.
class ScriptedCommand : public MobCommand {
public:
    std::string log;
    bool finishOnUpdate = false;
    bool finishOnStart = false;
    std::function<void()> onUpdate;
    float compensated = 0;

    ScriptedCommand() : MobCommand(CommandType::GoTo) {}

    void Init(const Ref<FightingAgent>& executingAgent) override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override { log += "finish "; }
    void CompensatePause(float pausedFor) override { compensated += pausedFor; }
};

// An AI whose decisions the test writes.
class ScriptedAI : public AgentAI {
public:
    std::function<Ref<MobCommand>(const Ref<FightingAgent>&, const PotentialTargets&)> decide;
    int asked = 0;

    Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override {
        ++asked;
        return decide ? decide(agent, targets) : nullptr;
    }
};

// Fighters of a few kinds in a world without a running game: each a world object record with a view, an agent and an
// attack component, in one group of its own, and the fight's target list.
class FighterFixture : public WorldDataTest {
protected:
    static constexpr int FIGHT_MESH_SLOT = 12;

    static const char* const BALANCE;

    void SetUp() override;
    void TearDown() override;

    Ref<FightingAgent> Fighter(std::string id, Vector3 position,
                               const std::function<void(const Ref<FightingAgent>&)>& beforeInit = {});
    // With a pike, a bow and a sword among its children.
    Ref<FightingAgent> ArmedFighter();
    // Registered in the running fight's targets.
    void AddTarget(const Ref<Wgo>& target, int lineId = -1, int sectorId = -1);

    void Navigate() override;

    // An inactive projectile template with a small trigger box as its swept volume, under the shelf given.
    template <class T>
    static Ref<T> ProjectileTemplate(std::string name, const Ref<SceneObject>& shelf) {
        const Ref<SceneObject> object = New<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(shelf->GetTransform());
        const Ref<T> projectile = object->AddComponent<T>();
        projectile->hitBoxCollider = AddHitBox(object);
        return projectile;
    }
    static Ref<engine::BoxCollider> AddHitBox(const Ref<SceneObject>& object);
    // The projectile pool of the fight, made from the templates given.
    static Ref<ProjectilePool> MakeProjectilePool(List<Ref<Projectile>> templates);

    Ref<AgentsGroupBehaviourController> group;
    Ref<engine::Pathfinder> pathfinder;
    Ref<engine::NavMeshGraph> mesh;
    Ref<FightingTargetsDatabase> targets;
};

}  // namespace hollowmere
