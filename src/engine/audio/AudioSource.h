#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

// The ears. Of several, the one enabled last hears; without any, sounds are heard from the origin.
class AudioListener : public Behaviour {
public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

enum class AudioRolloff { Logarithmic, Linear, Custom };

// How a sound changes with its place. The curves run from 0 to 1 over 0 to `maxDistance`; an empty one is not used.
struct SpatialSettings {
    float spatialBlend = 0;  // 0 is plain stereo, 1 is wholly in the world
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    float minDistance = 1;  // full volume up to here
    float maxDistance = 500;
    float spread = 0;  // in degrees; at 180 the sound has no direction
    Curve rolloffCurve;
    Curve spatialBlendCurve;
    Curve spreadCurve;
};

// Plays one clip. It keeps time by itself, so it ends when it should whether or not it is given a voice to be heard.
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> Clip() const { return clip; }
    // Another clip stops the source and rewinds it.
    void SetClip(const Ref<AudioClip>& value);
    void SetOutputGroup(const Ref<AudioMixerGroup>& value) { outputGroup = value; }

    float Volume() const { return volume; }
    void SetVolume(float value);  // clamped to 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float value);  // at 0 and below the source is silent; its time stands still or runs back
    float Pan() const { return pan; }
    void SetPan(float value);  // -1 is left, 1 is right
    bool Loops() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool IsMuted() const { return mute; }

    // From the start, or from a time that was set since the last stop. Needs a clip and an enabled source.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused.
    bool IsPlaying() const { return state == State::Playing; }

    // Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(position); }
    void SetPlaybackTime(float seconds);

    SpatialSettings spatial;

    // The rest is for the output.
    static constexpr float MAX_GAIN = 4;
    struct Heard {
        float gain = 0;
        float pan = 0;
        float highsGain = 1;
    };
    static List<Ref<AudioSource>> AllPlaying();
    // What reaches the listener, after distance and mixer.
    Heard Hear() const;
    void Advance(float seconds);
    // Changes whenever playing is broken off or moved, so that a voice has to start afresh.
    int Take() const { return take; }

private:
    REFLECTED(AudioSource);

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void SetState(State value);

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputGroup;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    State state = State::Stopped;
    double position = 0;
    int take = 0;
};

}  // namespace engine
