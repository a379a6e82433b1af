/*
 * Registers the events and their Call methods with reflection, and decides what becomes of a
 * footstep: CallEvent2 either raises its own event or hands the step to the AnimationComponentBase
 * that the parent lookup finds.
 */
#include "game/rendering/animation/AnimationEventReceiver.h"

#include "engine/reflect/Reflect.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT(AnimationEventReceiver, Behaviour) {
    FIELD(onEvent1);
    FIELD(onEvent2);
    FIELD(onEvent3);
    FIELD(onEvent4);
    FIELD(onEvent5);
    FIELD(onEvent6);
    FIELD(onEvent7);
    FIELD(onEvent8);
    FIELD(onEvent9);
    FIELD(onEvent10);
    FIELD(onFishingEvent1);
    FIELD(onFishingEvent2);
    FIELD(onSermonEvent1);
    METHOD(CallEvent1);
    METHOD(CallEvent2);
    METHOD(CallEvent3);
    METHOD(CallEvent4);
    METHOD(CallEvent5);
    METHOD(CallEvent6);
    METHOD(CallEvent7);
    METHOD(CallEvent8);
    METHOD(CallEvent9);
    METHOD(CallEvent10);
    METHOD(CallFishingEvent1);
    METHOD(CallFishingEvent2);
    METHOD(CallSermonEvent1);
}

// Listeners that code adds to the step event are only heard when the template gave it listeners too.
void AnimationEventReceiver::CallEvent2() {
    // The two routes exclude each other: a single authored call is enough to keep the animation
    // component out. With neither authored calls nor a component, the step does nothing.
    if (onEvent2.AuthoredCallCount() > 0) {
        onEvent2();
        return;
    }
    if (const Ref<AnimationComponentBase> animation = GetComponentInParent<AnimationComponentBase>())
        animation->OnAnimationStepCompleted();
}

}  // namespace hollowmere
