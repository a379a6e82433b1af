#pragma once

#include "game/foundation/MireSingleton.h"

namespace engine {
class NavMeshGraph;
}

namespace hollowmere {

class AgentsGroupBehaviourController;
class DebugDummyAgent;
class FightEffectsManager;
class FightingLevel;
class FightingTargetsDatabase;
class WgoData;

enum class FightState { Disabled = 0, InPreFight = 1, ActiveFight = 2 };

// Runs at most one fight at a time.
class FightingGameController : public MireSingleton<FightingGameController> {
public:
    Event<FightState> OnFightStateChanged;

    FightState CurrentFightState() const { return fightState; }
    Ref<FightingLevel> CurrentLevel() const { return currentLevel; }
    const Ref<FightingTargetsDatabase>& TargetsDatabase() const { return targetsDatabase; }
    // The fighting level's navigation mesh, found once among the pathfinder's graphs; may be none.
    Ref<NavMeshGraph> RecastGraph();
    Ref<AgentsGroupBehaviourController> BaseDefenceGroup() const { return baseDefenceGroup; }
    Ref<FightEffectsManager> FightEffects() const { return fightEffectsManager; }
    // A developer's dummy went: it leaves the controller's lists and the targets.
    void OnDebugDummyDestroyed(const Ref<DebugDummyAgent>& dummy);
    // The puddle that a dying enemy leaves.
    void SpawnBloodPaddle(Vector3 position, Vector3 direction);

    FightingGameController();

    // Starts the prepared fight.
    void Play();
    void CancelPreFight();
    // The object is destroyed when the fight stops.
    void AddTemporaryWgoData(const Ref<WgoData>& wgoData);
    void Stop(bool hasCustomAfterFightPos, bool stopAsWon);
    void TryCloseFightEndWindows();
    // Freeze and release every fighting agent of the running fight while the whole game pauses.
    void PauseAgentsMovement();
    void UnpauseAgentsMovement();

private:
    FightState fightState = FightState::Disabled;
    Weak<FightingLevel> currentLevel;
    Ref<FightingTargetsDatabase> targetsDatabase;
    Weak<NavMeshGraph> recastGraph;
    Weak<AgentsGroupBehaviourController> baseDefenceGroup;
    Weak<FightEffectsManager> fightEffectsManager;
};

}  // namespace hollowmere
