#pragma once

#include "game/Prelude.h"

namespace engine {
class AudioMixerGroup;
}

namespace MirelightTechnology {

class SoundController;

// Which coordinates a following sound takes from its target; the others are the listener's.
enum class SpatialType { sound3D, sound2D, sound1D };

// A caller's hold on one play of a sound. Once that is over it does nothing, and what returns a flag returns false.
class SoundHandler : public Object {
public:
    void Construct(const Ref<SoundController>& controller);

    bool IsActive() const { return isActive; }
    bool IsPaused() const;
    float DefaultVolume() const { return defaultVolume; }

    // Factors on the values that the sound started with.
    bool SetVolume(float volume);
    bool SetPitch(float pitch);
    bool SetPanning(float panning);
    float GetVolume() const;
    float GetPitchValue() const;

    float GetClipLength() const;
    float GetTime() const;
    void SetTime(float time);

    bool Pause();
    bool UnPause();
    bool Stop();
    void PauseIfActive() { Pause(); }
    void UnPauseIfActive() { UnPause(); }

    void SetFadeInFadeOut(float fadeInSeconds, float fadeOutSeconds);
    bool SetMixerGroup(const Ref<AudioMixerGroup>& group);

    // Called once, when the sound is over.
    const Callback<>& OnSoundPlayed() const { return onSoundPlayed; }
    void SetOnSoundPlayed(Callback<> callback) { onSoundPlayed = std::move(callback); }

private:
    bool CanAct() const { return isActive && sourceHolder; }
    void HandleSoundPlayed();

    Weak<SoundController> sourceHolder;
    bool isActive = false;
    float defaultVolume = 1;
    float defaultPitch = 1;
    float defaultPanning = 0;
    Callback<> onSoundPlayed;
};

}  // namespace MirelightTechnology
