/*
 * Drives characters and world effects from timeline clips. A clip asset hands out a playable made
 * from its authored behaviour, and that playable's ProcessFrame acts on the object bound to the
 * track, doing nothing when the object is absent or of another type. The animation behaviour
 * applies its settings on every frame, while the effect behaviour acts once and remembers it.
 */
#include "game/rendering/timeline/TimelineTracks.h"

#include "engine/reflect/Reflect.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/timeline/PlayableCopy.h"
#include "game/rendering/timeline/TimelineAnimator.h"

namespace hollowmere {

REFLECT(AnimationControlBehaviour, ClipBehaviour) {
    FIELD(animationState);
    FIELD(overrideDirection);
    FIELD(direction);
    FIELD(floatParameterName);
    FIELD(floatParameterValue);
}

REFLECT(AnimationControlClip, ClipAsset) { FIELD(behaviour); }

REFLECT(WorldFXSpawnBehaviour, ClipBehaviour) {
    FIELD(id);
    FIELD(attachToTarget);
}

REFLECT(WorldFXSpawnClip, ClipAsset) { FIELD(behaviour); }

REFLECT(AnimationControlTrack, TimelineTrack) {}
REFLECT(WorldFXSpawnTrack, TimelineTrack) {}
REFLECT(AddWgoDataTrack, TimelineTrack) {}
REFLECT(EnvironmentControlTrack, TimelineTrack) {}

const TypeInfo* AnimationControlTrack::BindingType() const { return &TypeOf<TimelineAnimator>(); }
const TypeInfo* WorldFXSpawnTrack::BindingType() const { return &TypeOf<Transform>(); }
const TypeInfo* AddWgoDataTrack::BindingType() const { return &TypeOf<Transform>(); }

Ref<ClipBehaviour> AnimationControlClip::CreatePlayable(const Ref<TimelineDirector>&) {
    return PlayableCopyOf(behaviour);
}

Ref<ClipBehaviour> WorldFXSpawnClip::CreatePlayable(const Ref<TimelineDirector>&) { return PlayableCopyOf(behaviour); }

void AnimationControlBehaviour::SaveInitialState(const Ref<TimelineAnimator>& animator) {
    savedTrackBinding = animator;
    initialAnimationState = animator->GetState();
    initialDirectionAngle = animator->GetDirectionAngle();
    // Recorded only when a float is named and there is an animator to read; the flag tells a
    // recorded 0 from none.
    if (!floatParameterName.empty() && animator->GetAnimator()) {
        initialFloatValue = animator->GetAnimatorFloat(floatParameterName);
        hasInitialFloatValue = true;
    }
    isInitialStateSaved = true;
}

void AnimationControlBehaviour::ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) {
    const Ref<TimelineAnimator> animator = As<TimelineAnimator>(bound);
    if (!animator) return;
    // Must come before the setters below, or the clip's own values would be recorded as the
    // initial ones.
    if (!isInitialStateSaved) SaveInitialState(animator);
    animator->SetAnimationState(animationState);
    if (overrideDirection) animator->SetDirection(direction);
    if (!floatParameterName.empty()) animator->SetAnimatorFloat(floatParameterName, floatParameterValue);
    // Advanced after the settings, so that they count in this same frame.
    animator->UpdateAnimator(frame.deltaTime);
}

void WorldFXSpawnBehaviour::ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) {
    const Ref<Transform> target = As<Transform>(bound);
    // A frame of zero weight does not use up the one spawn. Entering the clip again with the same
    // playable spawns nothing, as hasSpawned is cleared in OnPlayableDestroy.
    if (!target || hasSpawned || frame.weight <= 0) return;
    WorldFX::Spawn(target, id);
    hasSpawned = true;
}

}  // namespace hollowmere
