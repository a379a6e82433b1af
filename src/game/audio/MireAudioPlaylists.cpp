/*
 * Forwards playlist commands, addressed by id, to the PlaylistController objects held by the
 * MireAudio instance. ControllersOf filters the list from GetPlaylistControllers by id, and
 * commands run on what it returns. PlayPlaylist uses the first match only, while the other
 * commands addressed by id reach every match. With no instance the list is empty, so the loops do
 * nothing and PlayPlaylist logs an error.
 */
#include "game/audio/MireAudio.h"
#include "game/audio/PlaylistController.h"

namespace MirelightTechnology {

List<Ref<PlaylistController>> MireAudio::GetPlaylistControllers() {
    return Instance() ? instance->playlistControllers : List<Ref<PlaylistController>>();
}

// Returns the controller it started, or an empty reference after logging when the id has no match.
// Asking again for a playlist that is already playing resumes it if paused and otherwise lets it
// run on.
Ref<PlaylistController> MireAudio::PlayPlaylist(std::string_view playlistId, std::optional<float> fadeDuration) {
    const Ref<PlaylistController> controller = ControllersOf(playlistId).FirstOrDefault();
    if (controller) {
        controller->Play(fadeDuration);
    } else {
        Log::Error("Audio System Error: playlist with key {0} not found.", playlistId);
    }
    return controller;
}

void MireAudio::PausePlaylist(std::string_view playlistId, float duration, Ease ease) {
    for (const Ref<PlaylistController>& controller : ControllersOf(playlistId)) controller->Pause(duration, ease);
}

void MireAudio::UnPausePlaylist(std::string_view playlistId, float duration, Ease ease) {
    for (const Ref<PlaylistController>& controller : ControllersOf(playlistId)) controller->UnPause(duration, ease);
}

void MireAudio::StopPlaylist(std::string_view playlistId, std::optional<float> fadeDuration) {
    for (const Ref<PlaylistController>& controller : ControllersOf(playlistId)) controller->Stop(fadeDuration);
}

void MireAudio::StopAllPlaylistsImmediately() {
    for (const Ref<PlaylistController>& controller : GetPlaylistControllers()) controller->StopImmediately();
}

// Has no effect on a controller that is stopped, because NextTrack there checks that it is
// playing; PlayTrackInPlaylist does start a stopped one.
void MireAudio::PlayNextTrack(std::string_view playlistId) {
    for (const Ref<PlaylistController>& controller : ControllersOf(playlistId)) controller->NextTrack();
}

void MireAudio::PlayTrackInPlaylist(std::string_view trackId, std::string_view playlistId,
                                    std::optional<float> fadeDuration) {
    for (const Ref<PlaylistController>& controller : ControllersOf(playlistId))
        controller->PlayTrack(trackId, fadeDuration);
}

void MireAudio::SetWeightTrackInPlaylist(std::string_view trackId, std::string_view playlistId, float weight) {
    for (const Ref<PlaylistController>& controller : ControllersOf(playlistId))
        controller->SetWeightTrack(trackId, weight);
}

// The change is relative and the controller keeps the result at zero or above: weight 2 with -5
// added becomes 0.
void MireAudio::AddWeightTrackInPlaylist(std::string_view trackId, std::string_view playlistId, float weight) {
    for (const Ref<PlaylistController>& controller : ControllersOf(playlistId))
        controller->AddWeightTrack(trackId, weight);
}

List<Ref<PlaylistController>> MireAudio::ControllersOf(std::string_view playlistId) {
    return GetPlaylistControllers().FindAll(
        [&](const Ref<PlaylistController>& entry) { return entry->Id() == playlistId; });
}

}  // namespace MirelightTechnology
