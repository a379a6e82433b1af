#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class ZombieWgoData;

// The caretakers' post: the player puts a carried zombie down here as the zone's caretaker. While it is out on an
// errand it can be taken back or inspected; standing at its post it is left alone.
class StationInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr const char* STATION_POINT_ID = "zombie_porter_station_gd_point";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool Interact2(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

    // The post's caretaker while it walks an errand.
    bool TryGetCaretakerAwayFromStation(Ref<ZombieWgoData>& zombie) const;

private:
    REFLECTED(StationInteractionHandler);

    bool HasWorker() const;
    InteractionInfo AskForACaretaker() const;
    void PutCaretaker(const Ref<PlayerController>& interactor, const Ref<Item>& zombieItem);
    void TakeCaretaker(const Ref<ZombieWgoData>& zombie);
};

}  // namespace hollowmere
