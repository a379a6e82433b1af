/*
 * Runs a playlist by alternating two audio sources and moving their volumes a step each frame.
 * TrackOrder decides which track comes next, StartTrack puts it on the idle source, and a
 * crossfade hands over from the active one. Pausing and resuming use a separate fade on the active
 * source alone. The two kinds of fade never run together: Pause settles a crossfade first, and
 * FadeOverTo drops a pause fade. Initialize has to come before playback, as the other methods read
 * the playlist and sources.
 */
#include "game/audio/PlaylistController.h"

namespace MirelightTechnology {

void PlaylistController::Initialize(const Ref<Playlist>& newPlaylist) {
    // Only the first call takes effect, so the sources are not created twice.
    if (playlist) return;
    playlist = newPlaylist;
    SetName("Playlist: " + playlist->id);
    for (Weak<AudioSource>& source : sources) {
        source = New<SceneObject>("Source", GetTransform())->AddComponent<AudioSource>();
        source->SetOutputGroup(playlist->group);
    }
    order.Prepare(playlist);
}

void PlaylistController::Play(std::optional<float> fadeDuration) {
    // Here a missing fade means an immediate resume. UnPause returns early if nothing is paused or
    // pausing.
    if (isPlaying) return UnPause(fadeDuration.value_or(0));
    // Set before NextTrack, which ignores the call while nothing is playing.
    isPlaying = true;
    NextTrack(fadeDuration);
}

void PlaylistController::Pause(float duration, Ease ease) {
    if (!isPlaying || isPaused) return;
    // From here on one source sounds at its full track volume, which gives the pause fade a single
    // volume to move.
    SettleCrossfade();
    if (duration <= 0) return PauseSource();
    pauseFade = PauseFade{true, activeSource->Volume(), duration, ease};
}

void PlaylistController::UnPause(float duration, Ease ease) {
    // Read before the reset below, which would lose the fact that a pause was still fading out.
    const bool isAboutToPause = pauseFade && pauseFade->pauses;
    if (!isPlaying || (!isPaused && !isAboutToPause)) return;

    pauseFade.reset();
    // A finished pause rises from silence, an unfinished one from where it got to. With a track
    // volume of 0.8, a linear 2 second pause turned back after 1 second starts at 0.4 and climbs
    // to 0.8 again.
    if (duration > 0) pauseFade = PauseFade{false, isPaused ? 0 : activeSource->Volume(), duration, ease};
    activeSource->SetVolume(pauseFade ? pauseFade->fromVolume : trackVolume);
    activeSource->UnPause();
    isPaused = false;
}

void PlaylistController::Stop(std::optional<float> fadeDuration) {
    if (!isPlaying) return;
    const float duration = fadeDuration.value_or(playlist->fadeDuration);
    if (duration <= 0) return StopImmediately();
    // Clearing isPlaying first keeps OnFrame from queuing another track, while it still steps the
    // fade-out below to its end.
    isPlaying = isPaused = false;
    FadeOverTo(nullptr, duration);
}

// Does not ask whether anything is playing, so it also cuts short the fade-out that Stop began.
void PlaylistController::StopImmediately() {
    isPlaying = isPaused = false;
    pauseFade.reset();
    crossfade.reset();
    for (const Weak<AudioSource>& source : sources) source->Stop();
}

void PlaylistController::NextTrack(std::optional<float> fadeDuration) {
    if (isPlaying) StartTrack(order.TakeNext(), fadeDuration);
}

void PlaylistController::PlayTrack(std::string_view trackId, std::optional<float> fadeDuration) {
    const Ref<Track> track = playlist->FindTrack(trackId);
    if (!track) return Log::Error("Audio System error: cannot find track {0} in playlist {1}", trackId, Id());
    // For the current track this only resumes a pause; restarting it would fade the track into
    // itself. Once stopped, the same track starts from the beginning.
    if (isPlaying && track == LastTrack()) return Play(fadeDuration);

    isPlaying = true;
    // Tells the order about the choice, so that the next automatic track follows on from it.
    order.Take(track);
    StartTrack(track, fadeDuration);
}

void PlaylistController::SetWeightTrack(std::string_view trackId, float weight) {
    if (const Ref<Track> track = FindWeighted(trackId)) track->weight = std::max(weight, 0.0f);
}

void PlaylistController::AddWeightTrack(std::string_view trackId, float weight) {
    if (const Ref<Track> track = FindWeighted(trackId)) SetWeightTrack(trackId, track->weight + weight);
}

void PlaylistController::OnFrame() {
    if (IsNextTrackDue()) NextTrack();
    if (pauseFade) StepPauseFade();
    if (crossfade) StepCrossfade();
}

bool PlaylistController::IsNextTrackDue() const {
    // Waiting for a running fade to finish keeps a short track from being replaced while it is
    // still fading in.
    if (!isPlaying || isPaused || crossfade || pauseFade || !order.GoesOn()) return false;
    if (activeSource->Loops() || !activeSource->Clip()) return false;
    // A track without a fade, or one that ended during a long frame, has already been rewound.
    const float fadeStart = activeSource->Clip()->Length() - playlist->fadeDuration;
    return !activeSource->IsPlaying() || activeSource->PlaybackTime() >= fadeStart;
}

void PlaylistController::StartTrack(const Ref<Track>& track, std::optional<float> fadeDuration) {
    // The order yields no track for an empty playlist, or when no weight is large enough to be
    // drawn.
    if (!track) {
        Log::Error("Trying to play null track in {0}", Id());
        return StopImmediately();
    }

    // At the first start there is no active source yet, so sources[0] is taken.
    const Ref<AudioSource> source = activeSource == sources[0] ? sources[1] : sources[0];
    isPaused = false;
    // Must precede FadeOverTo, which copies trackVolume as the level to fade in to.
    trackVolume = track->volume * playlist->volume;
    FadeOverTo(source, fadeDuration.value_or(playlist->fadeDuration));
    // Must follow FadeOverTo, which takes the old active source as the one to fade out and stops
    // the other, the one about to be reused.
    activeSource = source;

    source->SetClip(track->clip);
    source->SetVolume(0);
    source->SetPan(track->panning);
    source->SetPitch(track->pitch);
    source->SetLoop(track->loop);
    source->Play();
    // Without a fade, the full volume is set now rather than at the next frame's step.
    if (crossfade->duration <= 0) SettleCrossfade();
}

// Only the active source is left sounding, and it fades out from wherever it is.
void PlaylistController::FadeOverTo(const Ref<AudioSource>& source, float duration) {
    for (const Weak<AudioSource>& other : sources) {
        if (other != activeSource) other->Stop();
    }
    pauseFade.reset();
    crossfade = Crossfade{{activeSource, activeSource ? activeSource->Volume() : 0}, {source, trackVolume}, duration};
}

void PlaylistController::StepCrossfade() {
    auto& [fadeOut, fadeIn, duration, time] = *crossfade;
    time += Time::DeltaTime();
    // Also catches a zero duration before the divisions below. Halfway through a fade, a track
    // with maximum 0.8 stands at 0.4 on its way in.
    if (time >= duration) return SettleCrossfade();
    if (fadeIn.source) fadeIn.source->SetVolume(fadeIn.maxVolume * time / duration);
    if (fadeOut.source) fadeOut.source->SetVolume(fadeOut.maxVolume * (1 - time / duration));
}

void PlaylistController::SettleCrossfade() {
    if (!crossfade) return;
    if (crossfade->fadeOutData.source) crossfade->fadeOutData.source->Stop();
    if (crossfade->fadeInData.source) crossfade->fadeInData.source->SetVolume(crossfade->fadeInData.maxVolume);
    crossfade.reset();
}

void PlaylistController::StepPauseFade() {
    pauseFade->time += Time::DeltaTime();
    const float progress = Math::Clamp01(pauseFade->time / pauseFade->duration);
    const float toVolume = pauseFade->pauses ? 0 : trackVolume;
    activeSource->SetVolume(
        Math::LerpUnclamped(pauseFade->fromVolume, toVolume, EvaluateEase(pauseFade->ease, progress)));
    if (progress < 1) return;
    if (pauseFade->pauses) PauseSource();
    pauseFade.reset();
}

void PlaylistController::PauseSource() {
    // An immediate pause may arrive during a resume fade, which would otherwise go on raising the
    // volume of the paused source.
    pauseFade.reset();
    activeSource->Pause();
    isPaused = true;
}

Ref<Track> PlaylistController::FindWeighted(std::string_view trackId) const {
    Ref<Track> track = playlist->FindTrack(trackId);
    if (!track) Log::Error("Cannot change weight for trackId [{0}]. Track not found.", trackId);
    return track;
}

}  // namespace MirelightTechnology
