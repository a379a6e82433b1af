#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class ConveyorSystemAnimator;

// Keeps every belt animation of the world on one clock, so that items on all lines move in step with the transfer
// walk: "Out" after each step, then "In", then "Idle" until the next one.
class ConveyorSystemAnimationOrchestrator : public MireSingleton<ConveyorSystemAnimationOrchestrator> {
public:
    static constexpr const char* IDLE_STATE_NAME = "Idle";
    static constexpr const char* OUT_STATE_NAME = "Out";
    static constexpr const char* IN_STATE_NAME = "In";

    void Register(const Ref<ConveyorSystemAnimator>& animator);
    void Unregister(const Ref<ConveyorSystemAnimator>& animator);
    void SetState(std::string state);
    const std::string& GlobalState() const { return globalState; }

private:
    REFLECTED(ConveyorSystemAnimationOrchestrator);

    std::string globalState = IDLE_STATE_NAME;
};

}  // namespace hollowmere
