#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AgentsGroupFlagController;
class DockPointData;
class FightingAgent;
class Wgo;
class WgoData;

// Where one of the player's squads appears in a fighting level, with the fighters it spawned there. A zombie of
// the player's own container fights as a copy and stays seated; a mercenary leaves its seat and fights in person.
class AlliesSpawn : public Behaviour {
public:
    static constexpr std::string_view FLAG_STAND_ID = "flag_stand";
    static constexpr std::string_view SQUAD_FLAG_ID = "test_flag";
    static constexpr std::string_view BASE_ZOMBIE_FIGHTER_KEY = "base_zombie_fighter_sguid";

    const List<Ref<WgoData>>& Fighters() const { return fighters; }
    // The banner the squad flies; -1 for none.
    int SquadSlotIndex() const { return squadSlotIndex; }
    bool IsMercenarySpawn() const { return isMercenarySpawn; }
    Ref<Wgo> Flag() const { return flag; }
    Ref<Wgo> FlagStand() const { return flagStand; }

    Ref<AgentsGroupFlagController> FlagController() const;

    // Spawns the squad of one fighter container with its flag, planted in a new stand.
    void SpawnFromContainer(const Ref<WgoData>& fighterContainer);
    // Sends the mercenaries home, removes the copies, the flag and the stand.
    void Clear();

    // Set on the scene object.
    Weak<Transform> flagStandPosition;
    List<Weak<Transform>> alliesSpawnPositions;

    List<Ref<WgoData>> fighters;
    int squadSlotIndex = -1;

private:
    REFLECTED(AlliesSpawn);

    void SpawnFlagStandAndFlag(const Ref<WgoData>& fighterContainer);
    void SpawnFighters(const Ref<WgoData>& fighterContainer);
    void TrySpawnZombie(const Ref<DockPointData>& dockPoint, Vector3 spawnPosition);
    void SpawnMercenary(const Ref<DockPointData>& dockPoint, Vector3 spawnPosition);
    Ref<FightingAgent> JoinSquad(const Ref<Wgo>& view);
    Ref<Wgo> AddTemporaryWgo(std::string id, Vector3 position);
    void ReleaseTemporaryWgo(const Ref<Wgo>& view);

    Weak<Wgo> flagStand;
    Weak<Wgo> flag;
    Weak<AgentsGroupFlagController> flagController;
    bool isMercenarySpawn = false;
};

}  // namespace hollowmere
