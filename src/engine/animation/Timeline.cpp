/*
 * Turns timeline data into behaviours that act on a bound object. A clip's asset makes one
 * behaviour per playing; the animation one keeps a pose and sends the clip's events as its time
 * moves on, the activation one switches the object on and off. Both hold the object weakly from
 * the last ProcessFrame, because the pause and stop calls bring no binding. Lengths left at 0 are
 * worked out on request from the assets, clips and signals.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/ClipData.h"
#include "engine/animation/Pose.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Ref<SceneObject> ObjectOf(const Ref<Object>& bound) {
    const Ref<SceneElement> element = As<SceneElement>(bound);
    return element ? element->GetSceneObject() : nullptr;
}

class AnimationBehaviour final : public ClipBehaviour {
public:
    AnimationBehaviour(Ref<AnimationClip> clip, float direction) : clip(std::move(clip)), direction(direction) {}

    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override {
        root = ObjectOf(bound);
        Show(frame);
    }

    // A clip that ends between two frames is left with the rest of its content in deltaTime, so
    // its last pose and events still come. An interruption has a deltaTime of 0 and shows nothing.
    void OnBehaviourPause(const ClipFrame& frame) override {
        if (frame.deltaTime > 0) Show(frame);
    }

private:
    void Show(const ClipFrame& frame) {
        if (!root) return;
        const double passes = static_cast<double>(frame.time) / clip->Length();
        // Going on from the stored pass count leaves no gap or overlap through rounding, which
        // could lose or repeat an event. After a jump back the stored count is larger, so the
        // frame's own start is used: at time 0.5 with deltaTime 0.5 and a length of 2, that is
        // passes 0 to 0.25.
        const bool followsOn = shownPasses && frame.deltaTime > 0 && *shownPasses <= passes;
        const double from =
            followsOn ? *shownPasses : static_cast<double>(frame.time - frame.deltaTime) / clip->Length();
        shownPasses = passes;
        pose->Add(pose->Bind(clip, *root), passes, direction, frame.weight);
        pose->Commit();
        for (const ClipEvent* event : clip->Data().EventsBetween(from, passes)) {
            // An event may destroy the object, so the weak handle is tested before each one.
            if (root) event->Send(*root);
        }
    }

    Ref<AnimationClip> clip;
    float direction;
    Weak<SceneObject> root;
    Ref<Pose> pose = New<Pose>();
    std::optional<double> shownPasses;
};

class ActivationBehaviour final : public ClipBehaviour {
public:
    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override {
        object = ObjectOf(bound);
        if (object) object->SetActive(true);
    }

    void OnBehaviourPause(const ClipFrame& frame) override {
        // A paused timeline may go on inside the clip, so the object stays active then.
        if (!frame.paused) OnGraphStop();
    }

    void OnGraphStop() override {
        // Clearing the handle first makes the second call of a stop, after OnBehaviourPause, do
        // nothing.
        if (const Ref<SceneObject> shown = std::exchange(object, nullptr)) shown->SetActive(false);
    }

private:
    Weak<SceneObject> object;
};

}  // namespace

REFLECT(ClipBehaviour, Object) {}

REFLECT(ClipAsset, Object) {}

REFLECT(TimelineClip) {
    FIELD(displayName);
    FIELD(start);
    FIELD(duration);
    FIELD(clipIn);
    FIELD(speed);
    FIELD(easeIn);
    FIELD(easeOut);
    FIELD(asset);
}

float TimelineClip::Duration() const {
    // Without a positive speed there is nothing to divide by. Otherwise a natural length of 5 with
    // clipIn 1 and speed 2 gives (5 - 1) / 2 = 2 seconds.
    if (duration > 0 || !asset || speed <= 0) return duration;
    return Math::Max(asset->NaturalDuration() - clipIn, 0.0f) / speed;
}

REFLECT(TimelineTrack, Object) {
    FIELD(name);
    FIELD(binding);
    FIELD(muted);
    FIELD(clips);
}

REFLECT(Timeline, Asset) {
    FIELD(tracks);
    FIELD(signals);
    FIELD(duration);
}

float Timeline::Duration() const {
    if (duration > 0) return duration;
    float end = signals.LastTime();
    for (const Ref<TimelineTrack>& track : tracks.Items()) {
        for (const TimelineClip& clip : track->clips.Items()) end = Math::Max(end, clip.End());
    }
    return end;
}

REFLECT(AnimationClipAsset, ClipAsset) {
    FIELD(clip);
    FIELD(direction);
}

Ref<ClipBehaviour> AnimationClipAsset::CreatePlayable(const Ref<TimelineDirector>& director) {
    // With null the run makes no entry for the clip, so AnimationBehaviour can count on having
    // one.
    return clip ? New<AnimationBehaviour>(clip, direction) : nullptr;
}

float AnimationClipAsset::NaturalDuration() const { return clip ? clip->Length() : DEFAULT_DURATION; }

REFLECT(ActivationClipAsset, ClipAsset) {}

Ref<ClipBehaviour> ActivationClipAsset::CreatePlayable(const Ref<TimelineDirector>& director) {
    return New<ActivationBehaviour>();
}

}  // namespace engine
