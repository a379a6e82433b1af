#pragma once

#include "engine/animation/Ease.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/TrackOrder.h"

namespace MirelightTechnology {

// Plays one playlist on two sources that take turns, so that each track can fade into the next.
class PlaylistController : public Behaviour {
public:
    void Initialize(const Ref<Playlist>& newPlaylist);

    const std::string& Id() const { return playlist->id; }
    Ref<Playlist> GetPlaylist() const { return playlist; }
    Ref<Track> LastTrack() const { return order.LastTrack(); }
    // Started and not stopped, so also while paused.
    bool IsActive() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }
    float GetActiveSourcePlaybackPosition() const { return activeSource ? activeSource->PlaybackTime() : 0; }

    // Starts, or resumes. A fade that is not given is the playlist's own for a start, and none for a resume.
    void Play(std::optional<float> fadeDuration = {});
    void Pause(float duration = 0, Ease ease = Ease::Linear);
    // Also turns back a pause that is still fading out.
    void UnPause(float duration = 0, Ease ease = Ease::Linear);
    void Stop(std::optional<float> fadeDuration = {});
    void StopImmediately();

    void NextTrack(std::optional<float> fadeDuration = {});
    // A track that is playing goes on.
    void PlayTrack(std::string_view trackId, std::optional<float> fadeDuration = {});

    // Weights belong to the configuration, so they last until the program ends.
    void SetWeightTrack(std::string_view trackId, float weight);
    void AddWeightTrack(std::string_view trackId, float weight);

private:
    struct FadeData {
        Weak<AudioSource> source;
        float maxVolume = 0;
    };
    struct Crossfade {
        FadeData fadeOutData;
        FadeData fadeInData;
        float duration = 0;
        float time = 0;
    };
    // Takes the active source down into a pause, or up out of one.
    struct PauseFade {
        bool pauses = false;
        float fromVolume = 0;
        float duration = 0;
        Ease ease = Ease::Linear;
        float time = 0;
    };

    void OnFrame() override;
    bool IsNextTrackDue() const;
    void StartTrack(const Ref<Track>& track, std::optional<float> fadeDuration);
    void FadeOverTo(const Ref<AudioSource>& source, float duration);
    void StepCrossfade();
    void SettleCrossfade();
    void StepPauseFade();
    void PauseSource();
    Ref<Track> FindWeighted(std::string_view trackId) const;

    Ref<Playlist> playlist;
    TrackOrder order;
    bool isPlaying = false;
    bool isPaused = false;
    std::array<Weak<AudioSource>, 2> sources;
    Weak<AudioSource> activeSource;
    float trackVolume = 0;  // of the active source when no fade holds it down
    std::optional<Crossfade> crossfade;
    std::optional<PauseFade> pauseFade;
};

}  // namespace MirelightTechnology
