#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"
#include "game/player/fishing/FishUnderwaterGfx.h"

namespace hollowmere {

// On a transition state of a fish: when the fish's state changes while the transition plays, it plays backwards
// from where it was, and forwards again at the next change.
class FishGfxTransitionStateSMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(FishGfxTransitionStateSMB);

    Weak<FishUnderwaterGfx> fishGfx;  // found on the first entry
    bool isFishGfxLookedUp = false;
    FishUnderwaterGfx::FishGfxState stateOnEnter = FishUnderwaterGfx::FishGfxState::None;
    float reverseStartNormalizedTime = 1;
    bool isReversing = false;
    bool isRestarting = false;  // between asking to play the state again and entering it
};

}  // namespace hollowmere
