/*
 * Plays a timeline by moving a time forward and telling the behaviours of its clips what that step
 * covered. The director owns the clock, the play state and the wrapping; a TimelineRun holds the
 * behaviours of one playing and tracks which of them are inside their clip. Each update goes
 * through Advance, which shows the step first and sends its signals afterwards. Callbacks may
 * pause, stop, rebuild or seek the director in the middle of this, so state is changed before they
 * are called and compared again after them.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/animation/UpdateList.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// The behaviours of one playing. A clip or a signal may stop the director; after that the run calls nothing more.
class TimelineRun final : public Object {
public:
    void Construct(TimelineDirector& director) {
        timeline = director.timeline;
        root = director.GetSceneObject();
        // The duration is taken once, so the end tests in Covers and SendSignals compare with the
        // same number that Advance stops at.
        duration = timeline->Duration();
        for (const Ref<TimelineTrack>& track : timeline->tracks) {
            if (!track->muted) AddClips(*track, director);
        }
        // The graph starts only when the behaviours of all unmuted tracks exist.
        for (const Entry& entry : entries) Guarded([&] { entry.behaviour->OnGraphStart(); });
    }

    float Duration() const { return duration; }

    // Clips that end are told before those that begin, since they may share a sound source or a label.
    void Show(float from, float to) {
        // Interrupt raises this counter. A difference later on means that a callback paused or
        // stopped the run, and no clip may begin after that.
        const int interruptionsBefore = interruptions;
        shownTime = to;
        for (Entry& entry : entries) {
            if (Covers(entry.clip, to)) continue;
            // A clip from 1 to 1.05 is never covered when a step goes from 0.98 to 1.08. It is
            // processed once here and then left.
            const bool isPassedOver = !entry.isPlaying && from < entry.clip.End() && entry.clip.End() <= to;
            if (isPassedOver && interruptions == interruptionsBefore) Process(entry, FrameOf(entry.clip, from, to));
            // Process has already reported the content of a passed-over clip, so it is left with a
            // deltaTime of 0 and does not count it twice.
            Leave(entry, FrameOf(entry.clip, isPassedOver ? to : from, to));
        }
        for (Entry& entry : entries) {
            if (interruptions != interruptionsBefore) return;
            if (Covers(entry.clip, to)) Process(entry, FrameOf(entry.clip, from, to));
        }
    }

    void SendSignals(float from, float to) {
        for (const ClipEvent& signal : timeline->signals.items) {
            // The end of a step is left to the next one: a signal at 2 is not sent by 1.9 to 2 but
            // by the step that starts at 2. At the end of the timeline no such step follows, so
            // there the end counts.
            const bool isDue = from <= signal.time && (signal.time < to || (signal.time == to && to == duration));
            // A pause does not hold back the remaining signals, since playing resumes behind them;
            // only a stop does.
            if (isDue && !stopped && root) signal.Send(*root);
        }
    }

    void Interrupt(bool paused) {
        ++interruptions;
        for (Entry& entry : entries) {
            // Equal times give a deltaTime of 0: an interruption plays no content.
            ClipFrame frame = FrameOf(entry.clip, shownTime, shownTime);
            frame.paused = paused;
            Leave(entry, frame);
        }
    }

    void Stop() {
        // Set before the callbacks, so that a signal loop further up the stack sends nothing more.
        stopped = true;
        Interrupt(false);
        for (const Entry& entry : entries) Guarded([&] { entry.behaviour->OnGraphStop(); });
        for (const Entry& entry : entries) Guarded([&] { entry.behaviour->OnPlayableDestroy(); });
    }

private:
    struct Entry {
        TimelineClip clip;
        Ref<ClipBehaviour> behaviour;
        Weak<Object> bound;
        bool isPlaying = false;
    };

    void AddClips(const TimelineTrack& track, TimelineDirector& director) {
        const Ref<Object> bound = director.GetBinding(track);
        for (const TimelineClip& clip : track.clips.Items()) {
            Ref<ClipBehaviour> behaviour;
            // If the factory fails, the behaviour stays null and only this clip is left out.
            if (clip.asset) Guarded([&] { behaviour = clip.asset->CreatePlayable(&director); });
            if (behaviour) entries.push_back({clip, behaviour, bound});
        }
    }

    // The last clips hold at the end of the timeline.
    bool Covers(const TimelineClip& clip, float time) const {
        // The end is exclusive, so of two clips that meet at 3 only the second covers 3. A clip
        // from 2 to 5 covers 5 only if the timeline also ends there.
        return clip.start <= time && (time < clip.End() || (time == duration && clip.End() == duration));
    }

    // For a clip with start 2, duration 4, clipIn 1 and speed 2, a step from 3 to 3.5 gives
    // elapsed 1.5, time 4, duration 9 and deltaTime 1. An easeIn of 3 makes the weight 0.5.
    static ClipFrame FrameOf(const TimelineClip& clip, float from, float to) {
        const float length = clip.Duration();
        const auto inside = [&](float time) {
            // From the end on this is exactly the length, which a subtraction could miss by
            // rounding.
            return time >= clip.End() ? length : Math::Max(time - clip.start, 0.0f);
        };
        const float elapsed = inside(to);
        float weight = 1;
        // An ease of 0 never gets here, as elapsed is not negative, so nothing is divided by 0.
        if (elapsed < clip.easeIn) weight *= elapsed / clip.easeIn;
        if (length - elapsed < clip.easeOut) weight *= (length - elapsed) / clip.easeOut;
        return {.time = clip.clipIn + elapsed * clip.speed,
                .duration = clip.clipIn + length * clip.speed,
                .weight = weight,
                .deltaTime = (elapsed - inside(from)) * clip.speed};
    }

    static void Process(Entry& entry, const ClipFrame& frame) {
        // Marked as playing before the call, so that an interruption from inside OnBehaviourPlay
        // is answered with a pause; the next line then skips the frame.
        if (!std::exchange(entry.isPlaying, true)) Guarded([&] { entry.behaviour->OnBehaviourPlay(frame); });
        if (entry.isPlaying) Guarded([&] { entry.behaviour->ProcessFrame(frame, entry.bound); });
    }

    static void Leave(Entry& entry, const ClipFrame& frame) {
        // Cleared before the call, so each OnBehaviourPlay is followed by one pause at most, even
        // if the callback interrupts the run again.
        if (std::exchange(entry.isPlaying, false)) Guarded([&] { entry.behaviour->OnBehaviourPause(frame); });
    }

    Ref<Timeline> timeline;
    Weak<SceneObject> root;
    std::vector<Entry> entries;
    float duration = 0;
    float shownTime = 0;
    int interruptions = 0;
    bool stopped = false;
};

REFLECT_ENUM(PlayState);
REFLECT_ENUM(TimelineWrap);

REFLECT(TimelineDirector, Behaviour) {
    FIELD(timeline);
    FIELD(playOnEnable);
    FIELD(unscaledTime);
    FIELD(wrap);
    FIELD(bindings);
    METHOD(Play);
    METHOD(Pause);
    METHOD(Stop);
}

TimelineDirector::TimelineDirector() = default;

TimelineDirector::~TimelineDirector() = default;

void TimelineDirector::Play() {
    if (!timeline) return;
    state = PlayState::Playing;
    // A run left by a pause or by Evaluate is kept, and its behaviours with their state.
    if (!run) RebuildGraph();
}

void TimelineDirector::Pause() {
    if (!IsPlaying()) return;
    state = PlayState::Paused;
    if (run) run->Interrupt(true);
}

void TimelineDirector::Stop() {
    // A Stop called from the callbacks of DropRun finds the state already Stopped and does not
    // report a second time. The report comes last, when the old run is gone, so a handler can
    // start the director again.
    const bool wasRunning = std::exchange(state, PlayState::Stopped) != PlayState::Stopped;
    time = 0;
    DropRun();
    if (wasRunning) Guarded([this] { OnStopped(this); });
}

void TimelineDirector::SetCurrentTime(float seconds) { time = Math::Clamp(seconds, 0.0f, Duration()); }

float TimelineDirector::Duration() const { return timeline ? timeline->Duration() : 0; }

void TimelineDirector::Evaluate() {
    if (!run) RebuildGraph();
    // A step of no length: clips get a deltaTime of 0, and no signals are sent.
    if (run) run->Show(time, time);
}

void TimelineDirector::RebuildGraph() {
    DropRun();
    if (timeline) run = New<TimelineRun>(*this);
}

Ref<Object> TimelineDirector::GetBinding(const TimelineTrack& track) const {
    Ref<Object> bound;
    // An entry for the track wins even when its object is gone; the path is not tried then.
    if (bindings.Contains(track.name)) {
        bound = bindings[track.name];
    } else if (const Ref<Transform> found = GetTransform()->Find(track.binding)) {
        bound = found->GetSceneObject();
    }
    // Only a scene object is narrowed to the track's component. Anything else that was bound is
    // passed on as it is.
    const Ref<SceneObject> object = As<SceneObject>(bound);
    return object && track.BindingType() ? Ref<Object>(object->GetComponent(*track.BindingType())) : bound;
}

void TimelineDirector::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    UpdateList<TimelineDirector>::ForEach([=](TimelineDirector& director) {
        if (director.IsPlaying()) director.Advance(director.unscaledTime ? unscaledDeltaTime : deltaTime);
    });
}

void TimelineDirector::OnEnable() {
    UpdateList<TimelineDirector>::Join(*this);
    if (playOnEnable) Play();
}

void TimelineDirector::OnDisable() { Stop(); }

void TimelineDirector::Advance(float seconds) {
    // Callbacks may drop the run, so this reference keeps it alive until the step is over.
    const Ref<TimelineRun> current = run;
    if (!current) return Stop();
    const float duration = current->Duration();
    // One turn for each stretch up to the end. With Loop, a duration of 2 and a time of 1.5, an
    // update of 1 second plays 1.5 to 2 and then 0 to 0.5.
    while (true) {
        const float from = time;
        // Stored before the callbacks, so they read the new time, and a time they set themselves
        // shows up as a difference below.
        const float to = time = Math::Min(from + seconds, duration);
        current->Show(from, to);
        // While Hold rests at the end, each update has from equal to to; without this test a
        // signal at the very end would be sent again each time.
        if (from < to || wrap == TimelineWrap::Stop) current->SendSignals(from, to);

        const bool isDisturbed = run != current || !IsPlaying() || time != to;
        if (isDisturbed || to < duration || wrap == TimelineWrap::Hold) return;
        // A looping timeline of no length would never use up its seconds, so it stops as well.
        if (wrap == TimelineWrap::Stop || duration <= 0) return Stop();
        seconds = Math::Max(seconds - (to - from), 0.0f);
        time = 0;
    }
}

void TimelineDirector::DropRun() {
    // Taken out of the director first, so a callback that stops the director again finds no run to
    // stop twice.
    if (const Ref<TimelineRun> ended = std::exchange(run, nullptr)) ended->Stop();
}

}  // namespace engine
