/*
 * Counts down a list of random events while layer 0 of the animator is in one of the named idle
 * states, and sets a weighted random trigger when one comes due. OnFrame first settles whether the
 * animator idles, then moves the timers, then fires one event at most. Fire and SetTrigger both
 * clear idleState and the idle counter, so the next frame that finds an idle state counts as a
 * return to idle and runs the callback SetTrigger stored.
 */
#include "game/rendering/animation/MireAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT(AnimationTriggerData) {
    FIELD(triggerName);
    FIELD(weight);
}

REFLECT(AnimationEventData) {
    FIELD(id);
    FIELD(time);
    FIELD(deltaTime);
    FIELD(triggers);
}

REFLECT(MireAnimationController, Behaviour) {
    FIELD(minIdleTime);
    FIELD(idleAnimStateNames);
    FIELD(animationEvents);
    FIELD(resetTriggersBeforeFireNewTrigger);
    FIELD(onStartTriggerList);
    METHOD(InvokeClipEnter);
}

void AnimationEventData::PlanStartPlayingTime() {
    planningTime = Time::Now();
    // With a time of 10 and a deltaTime of 3, the next firing lies between 7 and 13 seconds of
    // idling away.
    nextTimeToPlay = time + Random::Range(-deltaTime, deltaTime);
}

int AnimationEventData::CalcWeightTotal() const {
    int total = 0;
    for (const AnimationTriggerData& trigger : triggers) total += trigger.weight;
    return total;
}

// The first trigger also wins a roll of 0, so its chance is one share larger than its weight.
std::string AnimationEventData::PickTrigger() const {
    if (triggers.IsEmpty()) {
        Log::Error("Triggers for event type " + id + " not defined.");
        return {};
    }
    // The upper bound is exclusive, hence the + 1. Weights 1 and 3 give rolls 0 to 4: the first
    // trigger takes 0 and 1, the second 2, 3 and 4.
    const int roll = Random::Range(0, CalcWeightTotal() + 1);
    int sum = 0;
    for (const AnimationTriggerData& trigger : triggers) {
        sum += trigger.weight;
        if (sum >= roll) return trigger.triggerName;
    }
    return {};
}

void MireAnimationController::OnCreate() { animator = GetComponent<Animator>(); }

void MireAnimationController::OnEnable() {
    // Planning comes before the forced start, so the event fired below is simply planned a second
    // time.
    for (int index = 0; index < animationEvents.Count(); ++index) animationEvents[index].PlanStartPlayingTime();
    if (!onStartTriggerList.IsEmpty())
        ForceStartEvent(onStartTriggerList[Random::Range(0, onStartTriggerList.Count())]);
}

void MireAnimationController::OnFrame() {
    UpdateIdleState();
    if (!idleState) return;
    const float step = Time::DeltaTime();
    minIdleTimeCounter += step;
    // Timers run only while idling and may pass below 0 before minIdleTime is reached; such events
    // stay due until FireDueEvent picks them.
    for (int index = 0; index < animationEvents.Count(); ++index) animationEvents[index].nextTimeToPlay -= step;
    FireDueEvent();
}

void MireAnimationController::UpdateIdleState() {
    const Ref<Animator> playing = animator.Get();
    const AnimatorStateInfo state = playing ? playing->GetCurrentStateInfo(0) : AnimatorStateInfo{};
    const bool idles = playing && idleAnimStateNames.Contains(std::string(state.name));
    if (!idles) {
        idleState = false;
        return;
    }
    if (idleState) return;
    minIdleTimeCounter = 0;
    // The callback is moved out of its field before it runs, so later returns to idle don't call
    // it again.
    const Callback<> returned = std::exchange(OnTriggerToIdleReturned, {});
    returned();
    OnTriggerToIdleReturned = {};
    idleState = true;
}

// Of the due events, the one planned earliest.
void MireAnimationController::FireDueEvent() {
    if (minIdleTimeCounter < minIdleTime) return;
    possibleEventsToFire.Clear();
    for (int index = 0; index < animationEvents.Count(); ++index) {
        if (animationEvents[index].nextTimeToPlay <= 0) possibleEventsToFire.Add(index);
    }
    if (possibleEventsToFire.IsEmpty()) return;
    int chosen = possibleEventsToFire[0];
    for (const int index : possibleEventsToFire) {
        // If one event was planned at second 5 and another at second 9, the first fires and is
        // planned anew, which puts the other ahead of it next time. On a tie the earlier list
        // entry stays chosen.
        if (animationEvents[index].planningTime < animationEvents[chosen].planningTime) chosen = index;
    }
    Fire(animationEvents[chosen]);
}

void MireAnimationController::Fire(AnimationEventData& event) {
    // Planned anew before anything else, so an event that yields no trigger doesn't stay due on
    // every frame.
    event.PlanStartPlayingTime();
    const Ref<Animator> playing = animator.Get();
    if (playing && resetTriggersBeforeFireNewTrigger) {
        for (const AnimationTriggerData& trigger : event.triggers) playing->ResetTrigger(trigger.triggerName);
    }
    const std::string picked = event.PickTrigger();
    if (playing && !picked.empty()) playing->SetTrigger(picked);
    idleState = false;
    minIdleTimeCounter = 0;
}

// Fires without regard to the idle state, the event's timer or minIdleTime.
void MireAnimationController::ForceStartEvent(std::string_view eventId) {
    const int index = animationEvents.FindIndex([&](const AnimationEventData& event) { return event.id == eventId; });
    if (index < 0) {
        Log::Error("AnimationData for event id " + std::string(eventId) + " not defined.");
        return;
    }
    Fire(animationEvents[index]);
}

void MireAnimationController::SetTrigger(std::string_view trigger, Callback<> onIdleReturned,
                                         Callback<void(std::string)> onClipEntered) {
    if (const Ref<Animator> playing = animator) playing->SetTrigger(trigger);
    // Callbacks of an earlier call that are still waiting are replaced without being run.
    OnTriggerToIdleReturned = std::move(onIdleReturned);
    onEnterClip = std::move(onClipEntered);
    idleState = false;
    minIdleTimeCounter = 0;
}

void MireAnimationController::InvokeClipEnter(std::string clipName) { onEnterClip(std::move(clipName)); }

}  // namespace MirelightTechnology
