#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundHandler.h"

namespace MirelightTechnology {

// An audio source that fades and follows a target. The audio service keeps a pool of them.
class SoundController : public Behaviour {
public:
    // A new scene object with a controller and its source.
    static Ref<SoundController> Create(std::string objectName, const Ref<Transform>& parent = {});

    bool IsAlive() const { return source->IsPlaying() || isPaused; }
    bool IsPaused() const { return isPaused; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Ends the play for its handle, and makes the controller ready for the next.
    void Reset();

    // Overrides the preset, its curve included.
    void SetSpatialBlend(float blend);
    // Each fade takes at most half of the clip.
    void SetFadeInFadeOut(float fadeInSeconds, float fadeOutSeconds);
    void UpdateVolumeWhilePlaying();
    void UpdatePosition(const Ref<Transform>& microphone);

    Event<> OnSoundPlayed;
    std::string id;  // empty while idle
    float startTime = 0;
    Weak<AudioSource> source;
    Ref<SoundHandler> soundHandler;
    Weak<Transform> target;
    SpatialType spatial = SpatialType::sound3D;

private:
    float Duration() const;

    bool isPaused = false;
    float targetVolume = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
};

}  // namespace MirelightTechnology
