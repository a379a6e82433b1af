#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipEvent.h"
#include "engine/core/List.h"

namespace engine {

class TimelineDirector;

// Where the playhead stands within one clip.
struct ClipFrame {
    float time = 0;       // in seconds of the clip's own content
    float duration = 0;   // likewise
    float weight = 0;     // below 1 while the clip eases in or out
    float deltaTime = 0;  // of the content that was played since the last call
    bool paused = false;  // the timeline is pausing, and may go on from here
};

// What one clip does during one playing of a timeline.
class ClipBehaviour : public Object {
public:
    virtual void OnGraphStart() {}
    virtual void OnBehaviourPlay(const ClipFrame& frame) {}
    // Every frame while the playhead is inside the clip; at least once, however short the clip.
    virtual void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) {}
    // The playhead left the clip, or the timeline paused or stopped inside it.
    virtual void OnBehaviourPause(const ClipFrame& frame) {}
    virtual void OnGraphStop() {}
    virtual void OnPlayableDestroy() {}

private:
    REFLECTED(ClipBehaviour);
};

// The settings of a clip.
class ClipAsset : public Object {
public:
    static constexpr float DEFAULT_DURATION = 5;

    // Usually a `DeepClone` of a template behaviour. With none the clip does nothing.
    virtual Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) = 0;
    // The length of a clip that gives none.
    virtual float NaturalDuration() const { return DEFAULT_DURATION; }

private:
    REFLECTED(ClipAsset);
};

struct TimelineClip {
    std::string displayName;
    float start = 0;
    float duration = 0;  // 0 takes the asset's natural one
    float clipIn = 0;    // how much of the content's beginning is left out
    float speed = 1;
    float easeIn = 0;
    float easeOut = 0;
    Ref<ClipAsset> asset;

    float Duration() const;
    float End() const { return start + Duration(); }
};

// Clips that act on one object. Derive from it to bind a component.
class TimelineTrack : public Object {
public:
    std::string name;
    std::string binding;  // a path from the director's object
    bool muted = false;
    List<TimelineClip> clips;

    // The component of the bound object that the clips get; null gives them the object itself.
    virtual const TypeInfo* BindingType() const { return nullptr; }

private:
    REFLECTED(TimelineTrack);
};

class Timeline : public Asset {
public:
    List<Ref<TimelineTrack>> tracks;
    ClipEvents signals;

    // As given, or else up to the end of the last clip or signal.
    float Duration() const;

private:
    REFLECTED(Timeline);

    float duration = 0;
};

// Plays an animation clip on the bound object. The last pose stays.
class AnimationClipAsset final : public ClipAsset {
public:
    Ref<AnimationClip> clip;
    float direction = FACING_DOWN;

    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;
    float NaturalDuration() const override;
};

// Keeps the bound object active for the length of the clip, and inactive after it.
class ActivationClipAsset final : public ClipAsset {
public:
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;
};

}  // namespace engine
