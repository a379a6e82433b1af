/*
 * Auditions one configuration entry at a time on a source of its own. The Play methods note what
 * was chosen and hand the clip to PlayClip; Refresh then works out volume, pan and pitch from the
 * noted entries, again in every frame while the source plays, so edits are heard at once.
 */
#include "game/audio/tuning/AudioPreview.h"

namespace hollowmere {

void AudioPreview::PlaySound(const Ref<Sound>& sound) {
    // Has to precede the assignments below, because it clears the same fields.
    StopPreview();
    const Ref<Sample> sample = sound->samples.IsEmpty() ? nullptr : sound->RandomSample();
    playingSound = sound;
    // A sample without a clip is not noted, so the default clip plays with the sound's own numbers
    // alone.
    if (sample && sample->clip) playingSample = sample;
    PlayClip(playingSample ? playingSample->clip : AudioConfig::Instance()->defaultClip, sound->loop);
}

void AudioPreview::PlaySample(const Ref<Sound>& sound, const Ref<Sample>& sample) {
    StopPreview();
    playingSound = sound;
    playingSample = sample;
    PlayClip(sample->clip ? sample->clip : AudioConfig::Instance()->defaultClip, false);
}

void AudioPreview::PlayPlaylist(const Ref<Playlist>& playlist) {
    if (!playlist->tracks.IsEmpty()) PlayTrack(playlist, playlist->tracks.First());
}

void AudioPreview::PlayTrack(const Ref<Playlist>& playlist, const Ref<Track>& track) {
    // Tested before the stop: a track without a clip leaves the current preview playing.
    if (!track->clip) return;
    StopPreview();
    playingPlaylist = playlist;
    playingTrack = track;
    PlayClip(track->clip, false);
}

void AudioPreview::StopPreview() {
    playingSound = nullptr;
    playingSample = nullptr;
    playingPlaylist = nullptr;
    playingTrack = nullptr;
    source->SetClip(nullptr);
}

bool AudioPreview::IsPlaying(const Ref<Object>& entry) const {
    const bool isChosen =
        entry == playingSound || entry == playingSample || entry == playingPlaylist || entry == playingTrack;
    return isChosen && source->IsPlaying();
}

void AudioPreview::OnCreate() { source = GetSceneObject()->AddComponent<AudioSource>(); }

void AudioPreview::OnFrame() {
    if (source->IsPlaying()) Refresh();
}

void AudioPreview::PlayClip(const Ref<AudioClip>& clip, bool loop) {
    if (!clip) return Log::Warning("[RuntimeAudioEditor] Cannot play null clip");
    source->SetClip(clip);
    source->SetLoop(loop);
    // Before Play, so that the first moment already has the right volume and pitch.
    Refresh();
    source->Play();
}

void AudioPreview::Refresh() {
    if (playingTrack) {
        source->SetVolume(playingPlaylist->volume * playingTrack->volume);
        source->SetPan(playingTrack->panning);
        source->SetPitch(playingTrack->pitch);
    } else if (playingSound) {
        // Volumes multiply and pans add up: 0.8 and 0.5 give 0.4, while pans of 0.2 and -0.5 give
        // -0.3.
        source->SetVolume(playingSound->volume * (playingSample ? playingSample->volume : 1));
        source->SetPan(playingSound->panning + (playingSample ? playingSample->panning : 0));
        source->SetPitch(playingSample ? playingSample->Pitch() : 1);
    }
}

}  // namespace hollowmere
