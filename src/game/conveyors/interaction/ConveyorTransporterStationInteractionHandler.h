#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The player puts a carried zombie to work at an empty transporter station; it then carries what the station cells
// hold to the store.
class ConveyorTransporterStationInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr const char* STATION_POINT_ID = "zombie_porter_station_gd_point";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    bool HasWorker() const;
    void PutTransporter(const Ref<PlayerController>& interactor, const Ref<Item>& zombieItem);
};

}  // namespace hollowmere
