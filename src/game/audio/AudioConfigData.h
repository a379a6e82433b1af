#pragma once

#include "game/Prelude.h"

// The numbers of the audio configuration that can be tuned in play, as they are kept in JSON files.
namespace MirelightTechnology {

struct SampleData {
    std::string clipName;
    float volume = 0;
    float pitch = 0;
    float panning = 0;
    float pitchVariation = 0;
};

struct SoundData {
    std::string id;
    float volume = 0;
    float panning = 0;
    List<SampleData> samples;
};

struct TrackData {
    std::string clipName;
    float volume = 0;
    float pitch = 0;
    float panning = 0;
};

struct PlaylistData {
    std::string id;
    float volume = 0;
    List<TrackData> tracks;
};

struct AudioConfigData {
    List<SoundData> sounds;
    List<PlaylistData> playlists;
};

}  // namespace MirelightTechnology
