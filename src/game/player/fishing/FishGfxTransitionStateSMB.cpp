/*
 * Turns a transition animation around when the fish's state changes midway. OnStateEnter notes the
 * state, OnStateUpdate compares it and flips the direction, and OnStateExit puts the speed right
 * again. The restart made for a reversal passes through exit and entry as well, so isRestarting
 * makes both skip their work.
 */
#include "game/player/fishing/FishGfxTransitionStateSMB.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(FishGfxTransitionStateSMB, StateBehaviour) { FIELD(reverseStartNormalizedTime); }

void FishGfxTransitionStateSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {
    // Restarting the state to play it backwards leaves and enters it again; that keeps the reversal going.
    if (std::exchange(isRestarting, false)) return;
    isReversing = false;
    if (!isFishGfxLookedUp) {
        fishGfx = animator ? animator->GetComponentInParent<FishUnderwaterGfx>() : nullptr;
        // Set even when nothing was found, so the search is not repeated; updates then do nothing.
        isFishGfxLookedUp = true;
    }
    if (const Ref<FishUnderwaterGfx> gfx = fishGfx) stateOnEnter = gfx->FishState();
}

void FishGfxTransitionStateSMB::OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& state,
                                              int layer) {
    const Ref<FishUnderwaterGfx> gfx = fishGfx;
    if (!gfx || gfx->FishState() == stateOnEnter) return;
    stateOnEnter = gfx->FishState();
    if (isReversing) {
        isReversing = false;
        animator->SetSpeed(1);
        return;
    }
    isReversing = true;
    isRestarting = true;
    // The backward run starts at reverseStartNormalizedTime, by default 1, the end of the state.
    animator->Play(state.nameHash, layer, Math::Clamp01(reverseStartNormalizedTime));
    animator->SetSpeed(-1);
}

void FishGfxTransitionStateSMB::OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {
    if (isRestarting) return;
    stateOnEnter = FishUnderwaterGfx::FishGfxState::None;
    if (isReversing && animator) animator->SetSpeed(1);
}

}  // namespace hollowmere
