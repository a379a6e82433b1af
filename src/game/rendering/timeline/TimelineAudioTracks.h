#pragma once

#include "engine/animation/Timeline.h"
#include "engine/core/math/Curve.h"
#include "game/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace hollowmere {

// How loud or opaque a clip is at its local time: eased in over the first `fadeDuration` seconds and out over the
// last. The fade-in comes first, so a clip shorter than two fades begins its fade-out only when the fade-in is done.
float TimelineFadeMultiplier(float time, float duration, float fadeDuration, const Curve& fadeIn, const Curve& fadeOut);

// A sound played on the track's audio source, with eased fades at both ends.
class AudioTrack2Behaviour : public ClipBehaviour {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float fadeDuration = 0;  // seconds
    Curve fadeInEase = Curve::Linear(0, 0, 1, 1);
    Curve fadeOutEase = Curve::Linear(0, 1, 1, 0);

    float GetFadeMultiplier(const ClipFrame& frame) const;
    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override;
    void OnBehaviourPause(const ClipFrame&) override { StopPlayback(); }
    void OnGraphStop() override { StopPlayback(); }
    void StopPlayback();

private:
    REFLECTED(AudioTrack2Behaviour);

    Weak<AudioSource> audioSource;
    bool isPlaying = false;
};

class AudioTrack2Clip : public ClipAsset {
public:
    Ref<AudioClip> Clip() const { return clip; }
    void SetClip(const Ref<AudioClip>& value) { clip = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // None without a sound.
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;
    float NaturalDuration() const override;

private:
    REFLECTED(AudioTrack2Clip);

    Ref<AudioClip> clip;
    bool loop = false;
    Ref<AudioTrack2Behaviour> behaviour;
};

// Asks the voice-over player for a line once, when the clip first has weight; the line then plays to its end.
class VoiceOverBehaviour : public ClipBehaviour {
public:
    Ref<AudioClip> clip;  // heard only in a preview
    std::string voiceOverId;

    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override;
    void OnBehaviourPause(const ClipFrame&) override { StopPlayback(); }
    void OnGraphStop() override { StopPlayback(); }
    void StopPlayback() { isPlaying = false; }

private:
    REFLECTED(VoiceOverBehaviour);

    bool isPlaying = false;
};

class VoiceOverClip : public ClipAsset {
public:
    Ref<AudioClip> Clip() const { return clip; }
    void SetClip(const Ref<AudioClip>& value) { clip = value; }
    const std::string& VoiceOverId() const { return voiceOverId; }
    // Takes the sound's name as the line's id.
    void ApplyFromClipAsset(const Ref<AudioClip>& sound);

    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;
    float NaturalDuration() const override;

private:
    REFLECTED(VoiceOverClip);

    Ref<AudioClip> clip;
    std::string voiceOverId;
    Ref<VoiceOverBehaviour> behaviour;
};

// Binds its clips to an audio source.
class AudioTrack2 : public TimelineTrack {
public:
    const TypeInfo* BindingType() const override;

private:
    REFLECTED(AudioTrack2);
};

class VoiceOverTrack : public TimelineTrack {
public:
    const TypeInfo* BindingType() const override;

private:
    REFLECTED(VoiceOverTrack);
};

}  // namespace hollowmere
