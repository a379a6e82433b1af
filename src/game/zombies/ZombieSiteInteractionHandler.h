#pragma once

#include <array>

#include "game/zombies/ZombieWorkStationInteractionHandler.h"

namespace hollowmere {

class WgoData;

namespace ZombieSiteWork {
struct Site;
}

// A work point of a zombie site (mine, sawmill, clay or sand pit). The zombie put down here becomes the point's
// crafter; its first craft waits until the site's scripts have walked the zombie to its work point, and only the
// site's finish node delivers what it made. Taking the zombie back ends its errand and clears the point.
class ZombieSiteInteractionHandler : public ZombieWorkStationInteractionHandler {
public:
    // What tells one site from another: the literals its scripts share, and what only the handler needs.
    struct Site {
        const ZombieSiteWork::Site* work;  // its work points, wait flag and events, as its scripts name them
        void (*finishCraft)(Ref<WgoData> station, bool startAnother);
        bool standsAtWorkPoint = false;             // at the station's crafter point, not at a dock
        bool emptiesHandsAfterFinish = false;       // the finished output was what the zombie carried
        const std::array<int, 9>* heads = nullptr;  // the site's heads by the zombie's own; none keeps its look
        int defaultHead = 0;
    };

    static constexpr const char* CRAFTER_POINT_ID = "zombie_clay_sand_crafter_gd_point";

protected:
    virtual const Site& GetSite() const = 0;
    void PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) override;
    void ReleaseZombie(const Ref<ZombieWgoData>& zombie) override;

private:
    REFLECTED(ZombieSiteInteractionHandler);

    void EndErrand(const Ref<ZombieWgoData>& zombie) const;
};

}  // namespace hollowmere
