#pragma once

#include "engine/animation/Timeline.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class TimelineRun;
template <class T>
class UpdateList;

enum class PlayState { Stopped, Playing, Paused };

// What happens at the end of the timeline.
enum class TimelineWrap { Stop, Hold, Loop };

// Plays a timeline, after the animators and before `OnAfterFrame`. Disabling it stops it.
class TimelineDirector : public Behaviour {
public:
    Ref<Timeline> timeline;
    bool playOnEnable = false;
    bool unscaledTime = false;
    TimelineWrap wrap = TimelineWrap::Stop;

    // Once per playing, whether it ran to its end or was stopped.
    Event<Ref<TimelineDirector>> OnStopped;

    TimelineDirector();
    ~TimelineDirector() override;

    // Starts or resumes at the current time. The clips are first called in the next update.
    void Play();
    void Pause();
    // Also goes back to time 0.
    void Stop();
    PlayState State() const { return state; }
    bool IsPlaying() const { return state == PlayState::Playing; }

    float CurrentTime() const { return time; }
    // Signals that are jumped over stay silent.
    void SetCurrentTime(float seconds);
    float Duration() const;

    // Shows the current time at once.
    void Evaluate();
    // Makes the clips' behaviours anew, and looks for the bound objects again.
    void RebuildGraph();

    // Takes the place of the named track's `binding` from the next `Play` or `RebuildGraph`.
    Ref<Object> GetBinding(const TimelineTrack& track) const;

    // For the main loop.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(TimelineDirector);
    friend class UpdateList<TimelineDirector>;

    void Advance(float seconds);
    void DropRun();

    OrderedMap<std::string, Weak<Object>> bindings;
    PlayState state = PlayState::Stopped;
    float time = 0;
    Ref<TimelineRun> run;
    bool listed = false;
};

}  // namespace engine
