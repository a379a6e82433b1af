/*
 * Moves one clock forward and plays the registered animators at its phase. A frame refreshes the
 * animators, advances the clock and then plays them. SetState, called from outside or when a clip
 * wraps, rewinds the clock and asks for a full refresh through requiresViewUpdate. The full list
 * and its set hold the same entries, while the walked list is a cache of those that show their own
 * look, found again after a drop or a regrouping.
 */
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/conveyors/animation/ConveyorSystemAnimator.h"
#include "game/gameflow/MainGame.h"

namespace hollowmere {

REFLECT(ConveyorSystemAnimationOrchestrator, Behaviour) {
    FIELD(idleAnimationClip);
    FIELD(inAnimationClip);
    FIELD(outAnimationClip);
    FIELD(unscaled);
    FIELD(speed);
}

REFLECT_ENUM(ConveyorSystemAnimatorType);

REFLECT(ConveyorSystemAnimator, Behaviour) { FIELD(animator); }

namespace {

// A name that is none of the three becomes Other, so an unknown state is kept and not mistaken for
// "Idle".
ConveyorClockState ClockStateNamed(const std::string& name) {
    if (name == ConveyorSystemAnimationOrchestrator::IDLE_STATE_NAME) return ConveyorClockState::Idle;
    if (name == ConveyorSystemAnimationOrchestrator::IN_STATE_NAME) return ConveyorClockState::In;
    if (name == ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME) return ConveyorClockState::Out;
    return ConveyorClockState::Other;
}

}  // namespace

void ConveyorSystemAnimator::SetCurrentState(const std::string& value) {
    // An unchanged name marks nothing dirty here, which is why SetState marks the playback itself.
    if (currentState == value) return;
    currentState = value;
    currentClockState = ClockStateNamed(value);
    MarkPlaybackDirty();
}

// ---- Animators ----

void ConveyorSystemAnimationOrchestrator::Register(const Ref<ConveyorSystemAnimator>& animator) {
    TryAddAnimator(animator);
}

void ConveyorSystemAnimationOrchestrator::Unregister(const Ref<ConveyorSystemAnimator>& animator) {
    RemoveAnimator(animator);
}

bool ConveyorSystemAnimationOrchestrator::TryAddAnimator(const Ref<ConveyorSystemAnimator>& animator) {
    // The set refuses a second registration, so an animator has one place in the list and hears
    // OnOrchestratorRegistered once for it.
    if (!animator || !conveyorAnimatorSet.Add(Weak<ConveyorSystemAnimator>(animator))) return false;
    conveyorAnimators.Add(animator);
    // A walk that is out of date is built anew from the full list, so only a current one needs the
    // addition. A follower may get in this way, hence the look is tested again during the walks.
    if (walkedAreCurrent) walkedAnimators.Add(animator);
    animator->OnOrchestratorRegistered(globalState, phase);
    animator->UpdateView();
    return true;
}

void ConveyorSystemAnimationOrchestrator::RemoveAnimator(const Ref<ConveyorSystemAnimator>& animator) {
    const Weak<ConveyorSystemAnimator> entry = animator;
    if (!conveyorAnimatorSet.Remove(entry)) return;
    conveyorAnimators.Remove(entry);
    if (walkedAreCurrent) walkedAnimators.Remove(entry);
    animator->StopSharingLook();
}

// ---- States ----

float ConveyorSystemAnimationOrchestrator::ClipLengthOf(const std::string& state) const {
    Ref<AnimationClip> clip;
    if (state == IDLE_STATE_NAME) clip = idleAnimationClip;
    if (state == IN_STATE_NAME) clip = inAnimationClip;
    if (state == OUT_STATE_NAME) clip = outAnimationClip;
    // A state without a clip, or with an unknown name, keeps the length of the state before it.
    return clip ? clip->Length() : clipLength;
}

void ConveyorSystemAnimationOrchestrator::SetState(std::string state) {
    // The length is looked up before the name is moved away.
    clipLength = ClipLengthOf(state);
    globalState = std::move(state);
    phase = 0;
    clock = 0;
    // Without this reset, the next frame's small phase would look like a wrap and end the new
    // state at once.
    prevPhaseValue = 0;
    requiresViewUpdate = true;
    // Those that follow another's look show its state.
    const List<Weak<ConveyorSystemAnimator>>& walked = WalkedAnimators();
    for (int i = 0; i < walked.Count(); ++i) {
        PrefetchAhead(walked, i, 1);
        const Ref<ConveyorSystemAnimator> animator = walked[i];
        if (!animator) continue;
        animator->SetCurrentState(globalState);
        // Needed even when the name is the same: "Out" set during "Out" must play from its start,
        // and SetCurrentState returns early then.
        animator->MarkPlaybackDirty();
    }
}

// ---- Frames ----

void ConveyorSystemAnimationOrchestrator::OnFrame() {
    // A pause holds the clock and the views alike; a refresh asked for meanwhile waits for the
    // first running frame.
    if (MainGame::IsGamePaused()) return;
    RefreshAnimators();
    AdvanceClock();
    PlayAnimators();
}

// A yard of thousands of belts would otherwise wait on memory for every animator: its handle's lifeline is asked for
// well ahead of the walk, and the animator itself once that lifeline has come.
void ConveyorSystemAnimationOrchestrator::PrefetchAhead(const List<Weak<ConveyorSystemAnimator>>& animators, int index,
                                                        int step) {
    // With a distance of 6, a forward walk at place 10 asks for the lifeline at 22 and the
    // animator at 16; a backward one would ask at -2, which is skipped, and at 4.
    const int lifelineAt = index + 2 * PREFETCH_DISTANCE * step;
    const int animatorAt = index + PREFETCH_DISTANCE * step;
    if (lifelineAt >= 0 && lifelineAt < animators.Count()) animators[lifelineAt].Prefetch();
    // Get reads the lifeline that was asked for 6 places earlier. A prefetch never faults,
    // whatever the address.
    if (animatorAt >= 0 && animatorAt < animators.Count()) __builtin_prefetch(animators[animatorAt].Get());
}

// Backwards, as the sweep of destroyed animators keeps the walk in step. Between the clock's state changes, only the
// animators that show their own look are walked: the others are given theirs by the one they follow.
void ConveyorSystemAnimationOrchestrator::RefreshAnimators() {
    if (requiresViewUpdate) {
        RefreshEveryAnimator();
        return;
    }
    const List<Weak<ConveyorSystemAnimator>>& walked = WalkedAnimators();
    for (int i = walked.Count() - 1; i >= 0; --i) {
        PrefetchAhead(walked, i, -1);
        const Ref<ConveyorSystemAnimator> animator = walked[i];
        if (!animator) {
            // Only marked here, since a sweep would change the list under this loop. PlayAnimators
            // finds the walk again in the same frame.
            walkedAreCurrent = false;
        } else if (animator->IsActiveAndEnabled() && !animator->FollowsAnotherLook()) {
            animator->CustomUpdate();
        }
    }
}

// Every view first, then every animator that shows its own look; then those who listen are told which were updated.
void ConveyorSystemAnimationOrchestrator::RefreshEveryAnimator() {
    for (int i = conveyorAnimators.Count() - 1; i >= 0; --i) {
        PrefetchAhead(conveyorAnimators, i, -1);
        const Ref<ConveyorSystemAnimator> animator = conveyorAnimators[i];
        if (!animator) {
            // Going backwards, the removal shifts only places already visited.
            DropAnimatorAt(i);
        } else if (animator->IsActiveAndEnabled()) {
            animator->UpdateView();
        }
    }
    // Strong references keep the updated animators alive until the listeners have been told.
    List<Ref<ConveyorSystemAnimator>> updated;
    // Asked for only after the views, because UpdateView may change who follows whom.
    const List<Weak<ConveyorSystemAnimator>>& walked = WalkedAnimators();
    for (int i = walked.Count() - 1; i >= 0; --i) {
        PrefetchAhead(walked, i, -1);
        const Ref<ConveyorSystemAnimator> animator = walked[i];
        if (!animator || !animator->IsActiveAndEnabled() || animator->FollowsAnotherLook()) continue;
        animator->CustomUpdate();
        updated.Add(animator);
    }
    OnEveryAnimatorRefreshed(updated);
}

void ConveyorSystemAnimationOrchestrator::SweepDestroyedAnimators() {
    for (int i = conveyorAnimators.Count() - 1; i >= 0; --i) {
        PrefetchAhead(conveyorAnimators, i, -1);
        if (!conveyorAnimators[i]) DropAnimatorAt(i);
    }
}

// Keeps list and set in step. The entry is copied first, as RemoveAt would leave a reference to it
// pointing at another element.
void ConveyorSystemAnimationOrchestrator::DropAnimatorAt(int index) {
    const Weak<ConveyorSystemAnimator> entry = conveyorAnimators[index];
    conveyorAnimators.RemoveAt(index);
    conveyorAnimatorSet.Remove(entry);
    walkedAreCurrent = false;
}

// The result refers to the member itself, so a later call may change it under a caller that still
// holds it. The cache counts as current only while its flag is set and the regrouping counter has
// not moved since it was built.
const List<Weak<ConveyorSystemAnimator>>& ConveyorSystemAnimationOrchestrator::WalkedAnimators() {
    if (walkedAreCurrent && walkedAtRegroupings == ConveyorSystemAnimator::LookRegroupings()) return walkedAnimators;
    SweepDestroyedAnimators();
    walkedAnimators.Clear();
    for (const Weak<ConveyorSystemAnimator>& entry : conveyorAnimators) {
        const Ref<ConveyorSystemAnimator> animator = entry;
        if (animator && !animator->FollowsAnotherLook()) walkedAnimators.Add(entry);
    }
    // Set after the sweep, since dropping an animator clears the flag.
    walkedAreCurrent = true;
    walkedAtRegroupings = ConveyorSystemAnimator::LookRegroupings();
    return walkedAnimators;
}

void ConveyorSystemAnimationOrchestrator::AdvanceClock() {
    // Cleared before the wrap is handled: SetState below raises it again, and the next frame then
    // refreshes every view.
    requiresViewUpdate = false;
    const float frameSeconds = unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    clock += frameSeconds * speed;
    // A length of zero would make the division below meaningless, so one second stands in.
    const float length = clipLength > 0 ? clipLength : 1;
    // With a clip of 0.5 seconds, a clock of 0.45 gives 0.9 and a clock of 0.6 gives 0.2; the drop
    // from 0.9 to 0.2 is what shows the wrap.
    phase = std::fmod(clock, length) / length;
    if (prevPhaseValue > phase) {
        // The clip wrapped: the step's movement goes on to its next part; "Idle" loops until the next step.
        if (globalState == OUT_STATE_NAME) {
            // SetState starts the next clip at phase 0, so the time past the end of the old clip
            // is not carried over.
            SetState(IN_STATE_NAME);
        } else if (globalState == IN_STATE_NAME) {
            SetState(IDLE_STATE_NAME);
        }
    }
    prevPhaseValue = phase;
}

// By index, rereading the count, since playing may register or drop animators.
void ConveyorSystemAnimationOrchestrator::PlayAnimators() {
    // Called only to bring the member up to date; the loop then reads the member directly.
    WalkedAnimators();
    for (int i = 0; i < walkedAnimators.Count(); ++i) {
        PrefetchAhead(walkedAnimators, i, 1);
        const Ref<ConveyorSystemAnimator> animator = walkedAnimators[i];
        if (animator && animator->IsActiveAndEnabled() && !animator->FollowsAnotherLook()) animator->Play(phase);
    }
}

}  // namespace hollowmere
