#pragma once

#include "game/world/interactions/WorkInteractionHandler.h"

namespace hollowmere {

// An upgraded well gathers nothing by itself: the second key draws water by hand into its trough, and a press of
// the first drops what the trough holds.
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
