#pragma once

#include "engine/core/Event.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class AnimationClip;
}  // namespace engine

namespace hollowmere {

class ConveyorSystemAnimator;

// Keeps every belt animation of the world on one clock, so that items on all lines move in step with the transfer
// walk: "Out" after each step, then "In", then "Idle" until the next one. Each state lasts one length of its clip.
class ConveyorSystemAnimationOrchestrator : public MireSingleton<ConveyorSystemAnimationOrchestrator> {
public:
    static constexpr const char* IDLE_STATE_NAME = "Idle";
    static constexpr const char* OUT_STATE_NAME = "Out";
    static constexpr const char* IN_STATE_NAME = "In";

    void Register(const Ref<ConveyorSystemAnimator>& animator);
    void Unregister(const Ref<ConveyorSystemAnimator>& animator);
    bool TryAddAnimator(const Ref<ConveyorSystemAnimator>& animator);
    void RemoveAnimator(const Ref<ConveyorSystemAnimator>& animator);
    // A new step restarts "Out" at once, even in the middle of "In".
    void SetState(std::string state);

    const std::string& GlobalState() const { return globalState; }

    // After a frame that refreshed every animator's view, with those of them that it then updated: every one that
    // shows its own look, active and enabled.
    Event<const List<Ref<ConveyorSystemAnimator>>&> OnEveryAnimatorRefreshed;

    float Phase() const { return phase; }
    int AnimatorCount() const { return conveyorAnimators.Count(); }

protected:
    void OnFrame() override;

private:
    REFLECTED(ConveyorSystemAnimationOrchestrator);

    // Animators this many places ahead of the walk are asked for, and their handles twice as far.
    static constexpr int PREFETCH_DISTANCE = 6;

    float ClipLengthOf(const std::string& state) const;
    // `step` is the walk's direction, 1 or -1.
    static void PrefetchAhead(const List<Weak<ConveyorSystemAnimator>>& animators, int index, int step);
    void RefreshAnimators();
    void RefreshEveryAnimator();
    void SweepDestroyedAnimators();
    void DropAnimatorAt(int index);
    const List<Weak<ConveyorSystemAnimator>>& WalkedAnimators();
    void AdvanceClock();
    void PlayAnimators();

    List<Weak<ConveyorSystemAnimator>> conveyorAnimators;  // in registration order
    // The same without those that follow another's look, which only need a walk when their view is refreshed.
    List<Weak<ConveyorSystemAnimator>> walkedAnimators;
    bool walkedAreCurrent = false;
    uint64_t walkedAtRegroupings = 0;  // the pieces' look regroupings when the walk was found
    OrderedSet<Weak<ConveyorSystemAnimator>> conveyorAnimatorSet;
    Ref<AnimationClip> idleAnimationClip;
    Ref<AnimationClip> inAnimationClip;
    Ref<AnimationClip> outAnimationClip;
    std::string globalState = IDLE_STATE_NAME;
    bool unscaled = false;  // the clock runs on unscaled frame time
    float speed = 1;
    float clock = 0;  // seconds since the state started
    float prevPhaseValue = 0;
    float clipLength = 1;
    float phase = 0;  // 0 to 1 through the current clip
    bool requiresViewUpdate = false;
};

}  // namespace hollowmere
