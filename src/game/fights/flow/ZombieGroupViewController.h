#pragma once

#include "game/Prelude.h"
#include "game/foundation/MireSingleton.h"
#include "game/navigation/movement/PathfindingPenalty.h"

namespace hollowmere {

class AgentsGroupBehaviourController;
class FightingAgent;
class FightingGameController;
class GameScene;
class Wgo;
class WgoData;

// Brings the enemies of a fight into the world and takes them out again, and advances their group every frame.
// For a developer's test scene it also lays enemies out on a grid and lets them chase or be pushed by the keeper.
class ZombieGroupViewController : public MireSingleton<ZombieGroupViewController> {
public:
    static constexpr float ZOMBIE_RADIUS = 0.22f;
    static constexpr std::string_view DEV_ZOMBIE_FIGHTERS_TEST_SCENE = "Dev_ZombieFigtersTest";
    static constexpr float PLAYER_SPAWN_OFFSET = 4.0f;
    static constexpr float GRID_SPACING = ZOMBIE_RADIUS * 2 * 1.1f;

    std::string zombieWgoId = "zmb_wild_01";  // what the developer grid spawns

    Ref<Wgo> SpawnZombie(const Ref<WgoData>& record);
    // Makes the view an agent of the base-defense group, walking with the spawn zone's path penalties.
    void Init(const Ref<Wgo>& zombie, const List<PathfindingPenalty>& penalties);
    // Takes one enemy out without a death.
    void DespawnZombie(const Ref<Wgo>& zombie);
    void DespawnAllZombies();

    // For developers.
    void DespawnZombies(int amount);
    void SpawnZombiesOnGrid(int amount, Vector3 gridRightDownPos);
    void PlaceAllToStartOnGrid(Vector3 gridRightDownPos);
    bool DevChasePlayerEnabled() const { return devChasePlayerEnabled; }
    bool DevPushableByPlayerEnabled() const { return devPushableByPlayerEnabled; }
    void SetDevChasePlayerEnabled(bool enabled) { devChasePlayerEnabled = enabled; }
    void SetDevPushableByPlayerEnabled(bool enabled) { devPushableByPlayerEnabled = enabled; }
    // Where the enemy of that index stands on a grid of `count` enemies.
    static Vector3 GridPosition(Vector3 origin, int index, int count);

    Ref<GameScene> GetGameScene() const;
    Ref<FightingGameController> FgController() const;
    Ref<AgentsGroupBehaviourController> AgentsController() const;

protected:
    void OnFrame() override;

private:
    REFLECTED(ZombieGroupViewController);

    Vector3 GridOrigin(Vector3 gridRightDownPos) const;
    void ApplyDevBehaviours();
    void ChasePlayer(const Ref<FightingAgent>& agent);
    static void MakePushable(const Ref<FightingAgent>& agent);

    bool devChasePlayerEnabled = false;
    bool devPushableByPlayerEnabled = false;
};

}  // namespace hollowmere
