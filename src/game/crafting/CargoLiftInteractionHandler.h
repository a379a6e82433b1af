#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The cargo lift shares the porter station's window, where the player picks what the crane carries.
class CargoLiftInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(CargoLiftInteractionHandler);
};

}  // namespace hollowmere
