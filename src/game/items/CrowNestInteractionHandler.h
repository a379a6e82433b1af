#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The crows' nest opens like a chest while it holds something; the player can only take out of it.
class CrowNestInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
    bool HasStoredItems() const;
};

}  // namespace hollowmere
