#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AgentsGroupFlagController;
class WgoData;

// Where one of the player's squads appears in a fighting level, with the fighters it spawned there.
class AlliesSpawn : public Behaviour {
public:
    const List<Ref<WgoData>>& Fighters() const { return fighters; }
    // The banner the squad flies; -1 for none.
    int SquadSlotIndex() const { return squadSlotIndex; }

    Ref<AgentsGroupFlagController> FlagController() const;

    List<Ref<WgoData>> fighters;
    int squadSlotIndex = -1;

private:
    REFLECTED(AlliesSpawn);
};

}  // namespace hollowmere
