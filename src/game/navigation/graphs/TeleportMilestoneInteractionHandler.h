#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The handler of teleport milestones: once the player has activated any, a press fires the object's "interaction"
// event, which its scripts turn into a teleport.
class TeleportMilestoneInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr const char* MILESTONES_ACTIVATED = "milestones_activated";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
};

}  // namespace hollowmere
