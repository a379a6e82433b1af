#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class UIPanicReductionMachineWindowData;

// The panic reduction machine opens its window; the player works it while the window is open, unless it has a
// worker already.
class PanicReductionMachineInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(PanicReductionMachineInteractionHandler);
    bool IsDestroyingCraftActive() const;
    void OnWindowClosed(Ref<UIPanicReductionMachineWindowData> data);

    bool playerWasMadeWorker = false;  // by the press that opened the window now shown
};

}  // namespace hollowmere
