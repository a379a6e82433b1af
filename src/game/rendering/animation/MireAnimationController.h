#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace MirelightTechnology {

struct AnimationTriggerData {
    std::string triggerName;
    int weight = 0;  // relative chance
};

// An action that an idling character takes now and then.
struct AnimationEventData {
    std::string id;
    float time = 0;       // seconds between two firings, on average
    float deltaTime = 0;  // how far either way an interval may vary
    float planningTime = 0;
    float nextTimeToPlay = 0;  // due at 0 or below
    List<AnimationTriggerData> triggers;

    void PlanStartPlayingTime();
    int CalcWeightTotal() const;
    // The trigger chosen by weight; empty, with an error, when there is none.
    std::string PickTrigger() const;
};

// Gives an idling animator occasional random actions: while it stays in an idle state, the events count down, and a
// due one sets one of its triggers.
class MireAnimationController : public Behaviour {
public:
    float minIdleTime = 0;  // seconds of idling before any event
    List<std::string> idleAnimStateNames;
    List<AnimationEventData> animationEvents;
    bool resetTriggersBeforeFireNewTrigger = false;
    List<std::string> onStartTriggerList;  // event ids, one of which fires whenever this is enabled

    void ForceStartEvent(std::string_view eventId);
    // Sets a trigger for a caller that hears once the animator is idle again.
    void SetTrigger(std::string_view trigger, Callback<> onIdleReturned, Callback<void(std::string)> onClipEntered);
    void InvokeClipEnter(std::string clipName);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    REFLECTED(MireAnimationController);

    void UpdateIdleState();
    void FireDueEvent();
    void Fire(AnimationEventData& event);

    Weak<Animator> animator;
    bool idleState = false;
    float minIdleTimeCounter = 0;
    List<int> possibleEventsToFire;  // indexes into the events, reused every frame
    Callback<> OnTriggerToIdleReturned;
    Callback<void(std::string)> onEnterClip;
};

}  // namespace MirelightTechnology
