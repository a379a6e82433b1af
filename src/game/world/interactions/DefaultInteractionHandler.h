#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// For objects with nothing to do, and for every object that is not interactable.
class DefaultInteractionHandler : public WGOInteractionHandlerBase {
public:
    InteractionInfos FormInteractionInfo() override;
};

}  // namespace hollowmere
