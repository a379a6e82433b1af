#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// A place of the church's choir or organ: the player puts a carried zombie on it to sing or play, and takes it back.
// The zombie lies in the place's inventory while it is there.
class ChoirPlaceInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr std::string_view NO_ZOMBIE_THOUGHT = "zombie_supplier_station_no_overhead";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool Interact2(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

    bool HasInventorySpace() const;
    bool CanAddToInventory(const Ref<Item>& item) const;
    void InsertOverheadItem(const Ref<Item>& zombieItem);
    // Makes the zombie's record point at the item now stored on the place.
    void LinkZombie(const Ref<Item>& sourceZombieItem);

private:
    REFLECTED(ChoirPlaceInteractionHandler);

    bool TryGetCarriedZombieThatFits(Ref<Item>& zombieItem);
    Ref<Item> FirstZombieOnThePlace() const;
    void NotifyZone() const;
};

}  // namespace hollowmere
