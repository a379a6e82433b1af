#pragma once

#include "game/world/interactions/WorkInteractionHandler.h"

namespace hollowmere {

// An upgraded well collects water by itself; a press drops what it holds, and the second key draws more by hand.
class WellUpgradeInteractionHandler : public WorkInteractionHandler {
public:
    static constexpr const char* WATER_ITEM_ID = "water";

    bool Interact(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

private:
    int WaterCount() const;
};

}  // namespace hollowmere
