#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a build desk: open its building window.
class BuildInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
};

}  // namespace hollowmere
