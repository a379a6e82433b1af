#pragma once

#include "game/zombies/ZombieWorkStationInteractionHandler.h"

namespace hollowmere {

// The quarry's work place: a carried zombie put down here becomes its quarryman, on the dock nearest the keeper.
class ZombieCarrierInteractionHandler : public ZombieWorkStationInteractionHandler {
protected:
    void PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) override;

private:
    REFLECTED(ZombieCarrierInteractionHandler);
};

}  // namespace hollowmere
