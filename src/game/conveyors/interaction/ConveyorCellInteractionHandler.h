#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The player takes what lies on a belt piece: a small item falls at the piece, a big one goes over his head.
class ConveyorCellInteractionHandler : public WGOInteractionHandlerBase {
public:
    void OnInteractionTargetEnter(const Ref<PlayerController>& interactor) override;
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    void OnInteractionTargetExit() override;
    InteractionInfos FormInteractionInfo() override;

private:
    void SetItemViewUnderInteraction(bool underInteraction);
    void RefreshShownItem();
    std::string FirstItemName() const;
};

}  // namespace hollowmere
