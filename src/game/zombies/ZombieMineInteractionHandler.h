/*
 * Supplies its own site through GetSite and leaves the rest to the base class.
 */
#pragma once

#include "game/zombies/ZombieSiteInteractionHandler.h"

namespace hollowmere {

class ZombieMineInteractionHandler : public ZombieSiteInteractionHandler {
protected:
    const Site& GetSite() const override;

private:
    REFLECTED(ZombieMineInteractionHandler);
};

}  // namespace hollowmere
