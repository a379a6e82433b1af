#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a squad flag standing free: take it up and carry it.
class FlagInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool Interact(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

    // The item the flag becomes while it is carried.
    std::string ItemId() const;
};

}  // namespace hollowmere
