#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class RiverBodyReceiver;

// The river where the player throws a carried body; it floats off and is gone.
class RiverDumpInteractionHandler : public WGOInteractionHandlerBase {
public:
    Ref<IWGOInteractionHandler> Init(const Ref<Wgo>& wgo) override;
    void OnInteractionTargetEnter(const Ref<PlayerController>& interactor) override;
    void OnInteractionTargetExit() override;
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
    bool HasInsertableOverheadBodyItem() const;
    // The topmost carried body that the river takes: a corpse with no demon inside.
    bool TryGetInsertableOverheadBodyItem(Ref<Item>& body) const;

    Ref<RiverBodyReceiver> Receiver() const;

private:
    Weak<RiverBodyReceiver> receiver;
};

}  // namespace hollowmere
