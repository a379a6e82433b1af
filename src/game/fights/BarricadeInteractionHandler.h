#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class FlagPlacementPoint;

// What the player can do at a barricade or tower: plant a squad flag on it, take it back, or swap it.
class BarricadeInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool Interact(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    Ref<FlagPlacementPoint> PlacementPoint() const;
    Ref<Wgo> CarriedFlag() const;
    void PlantOnPoint(const Ref<Wgo>& flag, const Ref<FlagPlacementPoint>& point);
    static void ReleaseSquad(const Ref<Wgo>& flag);
};

}  // namespace hollowmere
