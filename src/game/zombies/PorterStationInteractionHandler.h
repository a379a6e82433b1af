#pragma once

#include "game/zombies/ZombieWorkStationInteractionHandler.h"

namespace hollowmere {

// The porter station: a carried zombie put down here becomes its porter; the second key always opens the station's
// window of what the porter may carry.
class PorterStationInteractionHandler : public ZombieWorkStationInteractionHandler {
public:
    static constexpr const char* STATION_POINT_ID = "zombie_porter_station_gd_point";

    bool Interact2(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override { return true; }

protected:
    void PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) override;
    // What the porter carries drops at the keeper's feet.
    void ReleaseZombie(const Ref<ZombieWgoData>& zombie) override;
    void AddHints(InteractionInfos& infos) override;

private:
    REFLECTED(PorterStationInteractionHandler);
};

}  // namespace hollowmere
