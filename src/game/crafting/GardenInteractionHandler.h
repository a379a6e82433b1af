#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class WgoData;

// What the player and the gardeners can do at a garden bed.
class GardenInteractionHandler : public WGOInteractionHandlerBase {
public:
    // Both tell whether an order was placed.
    static bool TryPlacePlantOrder(const Ref<WgoData>& bed);
    static bool TryPlaceGatherOrder(const Ref<WgoData>& bed);
    // Whether the bed may take one more fertilizer perk.
    static bool HasFreeFertilizerPerkSlot(const Ref<WgoData>& bed);
};

}  // namespace hollowmere
