#pragma once

#include "game/audio/AudioConfig.h"

namespace MirelightTechnology {

// Decides which track of a playlist comes next: in list order, in shuffled cycles, or by weighted chance.
class TrackOrder {
public:
    void Prepare(const Ref<Playlist>& newPlaylist);

    Ref<Track> LastTrack() const { return lastTrack; }
    // False only at the end of a playlist in list order that does not loop.
    bool GoesOn() const;
    // None when there is nothing to choose from.
    Ref<Track> TakeNext();
    // Out of turn; the cycle then goes on as it was.
    void Take(const Ref<Track>& track);

private:
    Ref<Track> DrawByWeight() const;
    void BeginCycle();
    void TakeFromQueue();

    Ref<Playlist> playlist;
    List<Ref<Track>> playedTracks;  // of this cycle, without the last track
    List<Ref<Track>> notPlayedTracks;
    Ref<Track> lastTrack;
};

}  // namespace MirelightTechnology
