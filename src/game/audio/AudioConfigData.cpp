/*
 * Copies the tunable numbers of sounds and playlists into plain data and writes such data back
 * into the live configuration. CreateConfigData maps each entry through a describing function;
 * ApplyConfigData finds the live entry by id and passes it to the Apply overload for its type.
 * Writing back changes numbers only: entries are not added, removed or reordered, and those the
 * data does not mention stay as they were.
 */
#include "game/audio/AudioConfigData.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/AudioConfig.h"

namespace MirelightTechnology {

REFLECT(SampleData) {
    FIELD(clipName);
    FIELD(volume);
    FIELD(pitch);
    FIELD(panning);
    FIELD(pitchVariation);
}

REFLECT(SoundData) {
    FIELD(id);
    FIELD(volume);
    FIELD(panning);
    FIELD(samples);
}

REFLECT(TrackData) {
    FIELD(clipName);
    FIELD(volume);
    FIELD(pitch);
    FIELD(panning);
}

REFLECT(PlaylistData) {
    FIELD(id);
    FIELD(volume);
    FIELD(tracks);
}

REFLECT(AudioConfigData) {
    FIELD(sounds);
    FIELD(playlists);
}

namespace {

// An entry without a clip is still described, under an empty name. It gets nothing back later,
// because FindByClip passes over entries without a clip.
std::string NameOf(const Ref<AudioClip>& clip) { return clip ? clip->Name() : ""; }

// Serves samples and tracks alike, since both have a `clip`. Clip names should be unique within
// one sound or playlist, as records of the same name all resolve to the same entry.
template <class SampleOrTrack>
Ref<SampleOrTrack> FindByClip(const List<Ref<SampleOrTrack>>& entries, const std::string& clipName) {
    return entries.Find(
        [&](const Ref<SampleOrTrack>& entry) { return entry->clip && entry->clip->Name() == clipName; });
}

SoundData DescribeSound(const Ref<Sound>& sound) {
    const auto describe = [](const Ref<Sample>& sample) {
        // The values are matched by position, so their order must follow the fields of SampleData.
        return SampleData{NameOf(sample->clip), sample->volume, sample->pitch, sample->panning, sample->pitchVariation};
    };
    return {sound->id, sound->volume, sound->panning, sound->samples.Map(describe)};
}

PlaylistData DescribePlaylist(const Ref<Playlist>& playlist) {
    const auto describe = [](const Ref<Track>& track) {
        return TrackData{NameOf(track->clip), track->volume, track->pitch, track->panning};
    };
    return {playlist->id, playlist->volume, playlist->tracks.Map(describe)};
}

void Apply(const SoundData& data, Sound& sound) {
    // Both numbers are overwritten without a check for missing ones: a volume left at the 0 of
    // SoundData makes the sound silent.
    sound.volume = data.volume;
    sound.panning = data.panning;
    for (const SampleData& tuned : data.samples) {
        const Ref<Sample> sample = FindByClip(sound.samples, tuned.clipName);
        if (!sample) continue;
        sample->volume = tuned.volume;
        sample->pitch = tuned.pitch;
        sample->panning = tuned.panning;
        sample->pitchVariation = tuned.pitchVariation;
    }
}

void Apply(const PlaylistData& data, Playlist& playlist) {
    playlist.volume = data.volume;
    for (const TrackData& tuned : data.tracks) {
        const Ref<Track> track = FindByClip(playlist.tracks, tuned.clipName);
        if (!track) continue;
        track->volume = tuned.volume;
        track->pitch = tuned.pitch;
        track->panning = tuned.panning;
    }
}

}  // namespace

AudioConfigData AudioConfig::CreateConfigData() const {
    return {sounds.Map(DescribeSound), playlists.Map(DescribePlaylist)};
}

void AudioConfig::ApplyConfigData(const AudioConfigData& config) {
    for (const SoundData& data : config.sounds) {
        if (const Ref<Sound> sound = Get(data.id)) Apply(data, *sound);
    }
    for (const PlaylistData& data : config.playlists) {
        const Ref<Playlist> playlist = playlists.Find([&](const Ref<Playlist>& entry) { return entry->id == data.id; });
        if (playlist) Apply(data, *playlist);
    }
}

}  // namespace MirelightTechnology
