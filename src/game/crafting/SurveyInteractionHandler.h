#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The survey table opens the window in which the player picks the item to study; he stays its worker.
class SurveyInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(SurveyInteractionHandler);
    bool IsCraftStarted() const;
};

}  // namespace hollowmere
