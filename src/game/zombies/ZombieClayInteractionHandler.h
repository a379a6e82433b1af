#pragma once

#include "game/zombies/ZombieSiteInteractionHandler.h"

namespace hollowmere {

class ZombieClayInteractionHandler : public ZombieSiteInteractionHandler {
public:
    // The zombie stands at the site's crafter point, so the point needs no dock.
    bool TryGetInsertableZombieOverhead(Ref<Item>& zombieItem) override;

protected:
    const Site& GetSite() const override;

private:
    REFLECTED(ZombieClayInteractionHandler);
};

}  // namespace hollowmere
