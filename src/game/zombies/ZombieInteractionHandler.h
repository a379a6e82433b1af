#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class ZombieWgoData;

// What the player can do at a zombie that stands in the world: take it to carry, whatever it does, or look at it.
class ZombieInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool Interact2(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
    // A zombie at its post has no room beside it for the one carried.
    std::string CarriedZombieRefusal() override;

private:
    REFLECTED(ZombieInteractionHandler);

    Ref<ZombieWgoData> Zombie() const;
    // A zombie of a work point is taken through the work point.
    bool IsTakenThroughWorkPoint() const;
    // Taking a zombie needs the keeper's shoulders free: he never swaps it for what he carries.
    static bool HasFreeShoulders();
    static void CollectHostOutput(const Ref<WgoData>& host);
};

}  // namespace hollowmere
