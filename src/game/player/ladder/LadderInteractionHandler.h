#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class Ladder;

// The handler of a ladder: the interaction key at a free ladder starts the climb.
class LadderInteractionHandler : public WGOInteractionHandlerBase {
public:
    // A resource of the ladder's object: 1 while somebody climbs it.
    static constexpr std::string_view BUSY_GAMERES_KEY = "ladder_busy";

    Ref<IWGOInteractionHandler> Init(const Ref<Wgo>& wgo) override;
    void OnInteractionTargetEnter(const Ref<PlayerController>& interactor) override;
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    Weak<Ladder> ladder;
};

}  // namespace hollowmere
