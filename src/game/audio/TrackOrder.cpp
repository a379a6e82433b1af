/*
 * Chooses the track that a playlist plays next. A weighted playlist draws afresh each time; the
 * others work through a queue that BeginCycle refills from the playlist, shuffled if so
 * configured. Prepare must come first, since the other methods read the playlist.
 */
#include "game/audio/TrackOrder.h"

namespace MirelightTechnology {

namespace {

constexpr float WEIGHT_TOLERANCE = 0.001f;

List<Ref<Track>> Shuffled(List<Ref<Track>> tracks) {
    List<Ref<Track>> shuffled;
    while (!tracks.IsEmpty()) shuffled.Add(tracks.TakeAt(Random::Range(0, tracks.Count())));
    return shuffled;
}

}  // namespace

void TrackOrder::Prepare(const Ref<Playlist>& newPlaylist) {
    playlist = newPlaylist;
    if (playlist->tracks.IsEmpty()) {
        Log::Error("Audio System Playlist error: not enough tracks in playlist {0}", playlist->id);
    } else if (playlist->tracks.Count() == 1) {
        Log::Warning("Audio System Playlist playlist {0} contains only one track", playlist->id);
    }
    lastTrack = nullptr;
    BeginCycle();
}

bool TrackOrder::GoesOn() const {
    // Weighted playlists and single tracks continue regardless of the loop setting; an unshuffled
    // list without loop ends once its queue is empty.
    return playlist->weightRandomized || playlist->tracks.Count() == 1 || !notPlayedTracks.IsEmpty() ||
           playlist->loop || playlist->shuffled;
}

Ref<Track> TrackOrder::TakeNext() {
    if (playlist->weightRandomized) {
        lastTrack = DrawByWeight();
        return lastTrack;
    }
    if (notPlayedTracks.IsEmpty()) BeginCycle();
    // With an empty playlist the queue stays empty even after BeginCycle, and the result is an
    // empty reference.
    if (!notPlayedTracks.IsEmpty()) TakeFromQueue();
    return lastTrack;
}

void TrackOrder::Take(const Ref<Track>& track) {
    if (playlist->weightRandomized || track == lastTrack) {
        lastTrack = track;
        return;
    }
    if (!playedTracks.Remove(track)) notPlayedTracks.Remove(track);
    // Moving the track to the front lets TakeFromQueue do the bookkeeping. With A last and B, C, D
    // waiting, taking C makes it last, puts A among the played and leaves B, D.
    notPlayedTracks.Insert(0, track);
    TakeFromQueue();
}

Ref<Track> TrackOrder::DrawByWeight() const {
    const float draw = Random::Range(0.0f, playlist->tracks.Sum([](const Ref<Track>& track) { return track->weight; }));
    float sum = 0;
    for (const Ref<Track>& track : playlist->tracks) {
        sum += track->weight;
        // With weights 1, 0 and 3, a draw of 2 passes the sums 1 and 1 and stops at 4, the third
        // track. The tolerance absorbs rounding at the top of the range, and the weight test keeps
        // zero-weight tracks from being picked. If all weights are zero, nothing is returned.
        if (sum >= draw - WEIGHT_TOLERANCE && std::abs(track->weight) >= WEIGHT_TOLERANCE) return track;
    }
    return {};
}

void TrackOrder::BeginCycle() {
    // Emptied because the ended track is in the new queue already; otherwise TakeFromQueue would
    // also list it as played.
    const Ref<Track> justEnded = std::exchange(lastTrack, nullptr);
    playedTracks.Clear();
    notPlayedTracks = playlist->tracks;
    if (!playlist->shuffled || playlist->tracks.Count() == 1) return;

    // A new cycle never begins with the track that has just ended.
    notPlayedTracks.Remove(justEnded);
    notPlayedTracks = Shuffled(notPlayedTracks);
    if (justEnded) notPlayedTracks.Insert(Random::Range(1, notPlayedTracks.Count()), justEnded);
}

void TrackOrder::TakeFromQueue() {
    if (lastTrack) playedTracks.Add(lastTrack);
    lastTrack = notPlayedTracks.TakeFirst();
}

}  // namespace MirelightTechnology
