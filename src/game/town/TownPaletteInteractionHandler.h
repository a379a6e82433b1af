#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// A palette of town goods: the player puts carried goods on it, or hands in from his pockets what the slotted orders
// still lack, and the slotted orders take what they need. What no order took lies on it till the day's end, and the
// keeper may take it back meanwhile.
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
    // Tells the keeper where the goods he set down went: still on the palette, or to an order.
    void AfterGoodsArrived(const std::string& itemId, int lyingBefore);
    int CountLying(std::string_view itemId) const;

    // The last stack set down that the keeper has room for: a log on free shoulders, other goods in his pockets.
    Ref<Item> GoodsToTakeBack() const;
    void TakeBack(const Ref<Item>& goods);
};

}  // namespace hollowmere
