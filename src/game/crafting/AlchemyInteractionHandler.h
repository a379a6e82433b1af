#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The alchemy table opens its window; the window itself puts the mix together and starts it.
class AlchemyInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(AlchemyInteractionHandler);
    bool IsCraftStarted() const;
    InteractionInfo BrewingHint();
};

}  // namespace hollowmere
