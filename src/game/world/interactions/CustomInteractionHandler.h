#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class CustomInteraction;

// Runs the first of the definition's two custom interactions that is usable now, or else the second.
class CustomInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
    // Neither interaction is usable now, but the object says what it waits for, as an empty donation box does.
    bool ShowsAWaitingNote() const;

private:
    bool IsInteractable(const Ref<CustomInteraction>& interaction) const;
    InteractionInfo WaitingNote() const;
    void Run(const Ref<CustomInteraction>& interaction) const;
};

}  // namespace hollowmere
