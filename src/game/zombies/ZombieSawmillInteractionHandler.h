/*
 * Supplies the sawmill's settings through GetSite; placing and releasing stay with the base class.
 */
#pragma once

#include "game/zombies/ZombieSiteInteractionHandler.h"

namespace hollowmere {

class ZombieSawmillInteractionHandler : public ZombieSiteInteractionHandler {
protected:
    const Site& GetSite() const override;

private:
    REFLECTED(ZombieSawmillInteractionHandler);
};

}  // namespace hollowmere
