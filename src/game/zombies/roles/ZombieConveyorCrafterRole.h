#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftElementBase;
class ZombieWgoData;
enum class CraftComponentStatus;

// The conveyor crafter's own steps: it works the craft of a belt workbench whenever the line has brought what the
// craft needs, and places no orders, since the line also takes the results away. Made on demand around the zombie's
// record, which holds its work activity.
class ZombieConveyorCrafterRole {
public:
    explicit ZombieConveyorCrafterRole(ZombieWgoData& zombie) : zombie(zombie) {}

    void ConveyorCrafterHandleCraftStatusChange(CraftComponentStatus status);
    // Starts or ends the work activity with the craft.
    void ConveyorHadleCraftStatusChange(CraftComponentStatus status);
    void ConveyorCrafterTryStartCurrentCraft();
    void ConveyorCrafterStartCraftActivity(bool resetTicks);
    void ConveyorCrafterStopCraftActivity();
    void ConveyorCrafterOnCraftActivityStateChanged();
    void ConveyorCrafterOnCraftRemovedFromQueue();
    void ConveyorCrafterOnAttachedWgoCraftEnd();
    void ConveyorCrafterOnToolChanged();

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere
