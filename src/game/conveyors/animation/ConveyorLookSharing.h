#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class ConveyorSystemAnimationOrchestrator;
class ConveyorSystemAnimator;

// Lets the belt pieces on the clock beside it that look alike share one look: after each frame in which the clock
// refreshed every piece, the pieces it updated are paired by what they show, and follow one another's look from the
// next frame on. Disabled, each piece plays its own machine, as a yardstick.
class ConveyorLookSharing : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(ConveyorLookSharing);

    void PairPiecesOf(const List<Ref<ConveyorSystemAnimator>>& updated);

    Weak<ConveyorSystemAnimationOrchestrator> clock;  // the one it listens to while enabled
};

}  // namespace hollowmere
