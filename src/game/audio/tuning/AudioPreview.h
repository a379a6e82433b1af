#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioConfig.h"

namespace hollowmere {

// Plays an entry of the audio configuration past the service, and follows its numbers while they are being tuned.
class AudioPreview : public Behaviour {
public:
    // The default clip stands in where a sound or a sample has none.
    void PlaySound(const Ref<Sound>& sound);
    void PlaySample(const Ref<Sound>& sound, const Ref<Sample>& sample);
    void PlayPlaylist(const Ref<Playlist>& playlist);
    void PlayTrack(const Ref<Playlist>& playlist, const Ref<Track>& track);
    void StopPreview();

    // Whether this sound, sample, playlist or track is being heard.
    bool IsPlaying(const Ref<Object>& entry) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlayClip(const Ref<AudioClip>& clip, bool loop);
    void Refresh();

    Weak<AudioSource> source;
    Ref<Sound> playingSound;
    Ref<Sample> playingSample;
    Ref<Playlist> playingPlaylist;
    Ref<Track> playingTrack;
};

}  // namespace hollowmere
