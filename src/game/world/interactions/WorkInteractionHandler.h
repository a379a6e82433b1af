#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// For objects worked with a tool: trees, stones, bushes. The second key starts the work; the player's work state
// takes the tool that `GetRequiredInteractionToolType` names.
class WorkInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
};

}  // namespace hollowmere
