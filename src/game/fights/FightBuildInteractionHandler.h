#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The desk that builds for a fight: it opens building mode, where barricades and towers are paid with the buildings
// kept at the barracks.
class FightBuildInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool HasInteraction(const Ref<PlayerController>& interactor) override { return true; }
    bool Interact(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(FightBuildInteractionHandler);
};

}  // namespace hollowmere
