#pragma once

#include "game/zombies/ZombieWorkStationInteractionHandler.h"

namespace hollowmere {

class ZombieWgoData;

// The gardeners' station: a carried zombie put down here becomes the zone's gardener. It is taken back where it
// stands, not through the station.
class GardenStationInteractionHandler : public ZombieWorkStationInteractionHandler {
public:
    static constexpr const char* STATION_POINT_ID = "zombie_garden_crafter_gd_point";

    bool Interact2(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    // Gives a gardener the gardener's head that matches its own.
    static void SetupZombieVisual(const Ref<ZombieWgoData>& zombie);

protected:
    void PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) override;
    bool MayTakeZombies() const override { return false; }

private:
    REFLECTED(GardenStationInteractionHandler);
};

}  // namespace hollowmere
