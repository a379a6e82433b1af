#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// A grave opens its window on the first key; once its craft has started it is worked with the second.
class GraveInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

private:
    bool IsCraftStarted() const;
};

}  // namespace hollowmere
