#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// A palette of town goods: the player puts carried goods on it, or hands in from his pockets what the slotted orders
// still lack, and the slotted orders take what they need.
class TownPaletteInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(TownPaletteInteractionHandler);

    // Goods of one kind that the keeper can hand in from his pockets.
    struct PocketGoods {
        std::string itemId;
        int count = 0;  // 0: nothing to hand in
    };

    // The most recently picked carried item that the palette can take, or none.
    Ref<Item> FittingCarriedItem() const;
    // The first ordered item, in slot order, of which the keeper holds some and the palette takes as many as he can
    // give: no more than the orders still lack.
    PocketGoods OrderedGoodsInPockets() const;
    void HandIn(const PocketGoods& goods);
    void AfterGoodsArrived();
};

}  // namespace hollowmere
