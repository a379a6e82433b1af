#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class ItemDef;

// A pond where the player fishes: with a rod, the mastery, fish left and a bait that one of them takes, he walks to
// the fishing spot and the fishing window opens. Every refusal is one of his thoughts.
class ReservoirInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr const char* NO_BAIT_ITEM_ID = "no_bait";
    static constexpr const char* TALENT_BRANCH = "talent_green";
    static constexpr const char* TUTORIAL_RES = "fishing_tutorial_available";
    static constexpr const char* TUTORIAL_HEADER = "tut_fishing_hdr";

    bool Interact(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

    void StartFishing(Ref<ItemDef> fishingRodDef);

private:
    REFLECTED(ReservoirInteractionHandler);

    // The first refusal as the thought's text id, or empty when the player may fish.
    std::string RefusalThought(const Ref<PlayerController>& player) const;
    void OnFishingSpotReached();
    void OpenFishingWindow();

    Ref<ItemDef> pendingRodDef;  // of the walk to the spot
};

}  // namespace hollowmere
