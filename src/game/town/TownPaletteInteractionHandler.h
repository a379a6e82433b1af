#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// A palette of town goods: the player puts carried goods on it, and the slotted orders take what they need.
class TownPaletteInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(TownPaletteInteractionHandler);

    // The most recently picked carried item that the palette can take, or none.
    Ref<Item> FittingCarriedItem() const;
};

}  // namespace hollowmere
