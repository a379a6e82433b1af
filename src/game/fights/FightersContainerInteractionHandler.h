#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class DockPointData;

// The container that keeps a squad: a carried zombie put here takes the free seat nearest to the keeper and goes
// into the fights of the barracks.
class FightersContainerInteractionHandler : public WGOInteractionHandlerBase {
public:
    // A seat this close to the keeper leaves him standing in the zombie, so he steps aside.
    static constexpr float PLAYER_STEP_ASIDE_DISTANCE = 1.f;
    static constexpr std::string_view FIGHTERS_FLAG_RES = "fighters_flag";
    static constexpr std::string_view BARRACKS_ZONE_ID = "town_guard_barracks";

    bool HasInteraction(const Ref<PlayerController>& interactor) override { return true; }
    bool HasInteraction2(const Ref<PlayerController>& interactor) override { return false; }
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool Interact2(const Ref<PlayerController>& interactor) override { return false; }
    InteractionInfos FormInteractionInfo() override;
    bool TryGetInsertableZombieOverhead(Ref<Item>& zombieItem) override;
    // For developers: seats armed test fighters of the keeper's chosen tier in a container that is empty.
    static void TryFillEmptyContainerWithValidFighters(Ref<WgoData> container);

private:
    REFLECTED(FightersContainerInteractionHandler);

    Ref<DockPointData> NearestFreeSeat() const;
    void Seat(const Ref<PlayerController>& player, const Ref<Item>& zombieItem, const Ref<DockPointData>& seat);
};

}  // namespace hollowmere
