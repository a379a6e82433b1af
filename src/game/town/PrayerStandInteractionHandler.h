#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class SermonConfigDef;

// What the player can do at the prayer stand: hold a sermon once one is ready.
class PrayerStandInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr std::string_view PRAY_SCRIPT = "System_Pray";
    static constexpr std::string_view NOT_READY_EVENT = "sermon_is_not_ready";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(PrayerStandInteractionHandler);

    Ref<SermonConfigDef> SermonConfig() const;
};

}  // namespace hollowmere
