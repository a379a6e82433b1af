#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Enumeration.h"
#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology {

struct AudioConfigData;

class AudioSettings3DType : public Enumeration {
public:
    using Enumeration::Enumeration;
    static const AudioSettings3DType Default, Default3D, SoundZone3D, Fight3D3D, Workbench3D;
};

// Marks the audio source beside it as the template of the 3D settings of one type of sound.
class AudioSettings3DPreset : public Behaviour {
public:
    AudioSettings3DType type;
};

class Sample : public Object {
public:
    // Drawn anew within the variation on every call.
    float Pitch() const;

    bool isEnabled = true;
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    float panning = 0;
    float pitchVariation = 0;
    std::string filename;
    float weight = 1;
};

class Sound : public Object {
public:
    // An enabled sample, or none with an error.
    Ref<Sample> RandomSample();
    // Any sample; none when there are none.
    Ref<Sample> GetRandomSample();
    // Of the samples that were enabled when it was first asked for.
    float AveragePlayingTime();

    std::string id;
    AudioSettings3DType audioSettings3DType = AudioSettings3DType::Default;
    float volume = 1;
    float panning = 0;
    bool loop = false;
    Ref<AudioMixerGroup> group;
    List<Ref<Sample>> samples;
    bool randomWithoutRepeat = true;

private:
    Ref<Sample> previousSample;
    std::optional<float> averagePlayingTime;
};

class Track : public Object {
public:
    std::string id;
    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    float pitch = 1;
    float panning = 0;
    float weight = 1;
};

class Playlist : public Object {
public:
    Ref<Track> FindTrack(std::string_view trackId) const;

    std::string id;
    bool shuffled = false;
    bool weightRandomized = false;
    bool loop = false;
    float volume = 1;
    float fadeDuration = 0;
    Ref<AudioMixerGroup> group;
    List<Ref<Track>> tracks;
};

class AudioConfig : public MireSingletonSO<AudioConfig> {
public:
    // None for an unknown id.
    Ref<Sound> Get(std::string_view id) const;

    AudioConfigData CreateConfigData() const;
    // Samples and tracks are matched by the names of their clips; what matches nothing is skipped.
    void ApplyConfigData(const AudioConfigData& config);

    Ref<AudioClip> defaultClip;  // stands in for an unknown id
    Ref<AudioMixerGroup> voiceOverGroup;
    Ref<AudioMixerGroup> mumbleGroup;
    Ref<AudioMixer> audioMixer;
    List<Ref<Sound>> sounds;
    List<Ref<Playlist>> playlists;
    float dBQuietestValue = -36;
};

}  // namespace MirelightTechnology
