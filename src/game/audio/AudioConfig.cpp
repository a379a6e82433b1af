/*
 * Describes the audio configuration to the reflection system and implements its computing parts:
 * the varied pitch, the draw of a sample, the average length and the lookups by id. RandomSample
 * filters what GetRandomSample draws, so disabled samples are turned down only after the repeat
 * rule has been applied. A sound keeps two things between calls: the last sample drawn and the
 * average length once it has been worked out.
 */
#include "game/audio/AudioConfig.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

// The numbers are the keys under which MireAudio files its 3D presets, so two types must not share
// one.
REFLECT_ENUMERATION(AudioSettings3DType);
ENUMERATION_MEMBER(AudioSettings3DType, Default, 0);
ENUMERATION_MEMBER(AudioSettings3DType, Default3D, 1);
ENUMERATION_MEMBER(AudioSettings3DType, SoundZone3D, 2);
ENUMERATION_MEMBER(AudioSettings3DType, Fight3D3D, 3);
ENUMERATION_MEMBER(AudioSettings3DType, Workbench3D, 4);

REFLECT(AudioSettings3DPreset, Behaviour) { FIELD(type); }

REFLECT(Sample, Object) {
    FIELD(isEnabled);
    FIELD(clip).ShortForm();
    FIELD(volume);
    FIELD(pitch);
    FIELD(panning);
    FIELD(pitchVariation);
    FIELD(filename);
    FIELD(weight);
}

REFLECT(Sound, Object) {
    FIELD(id);
    FIELD(audioSettings3DType);
    FIELD(volume);
    FIELD(panning);
    FIELD(loop);
    FIELD(group);
    FIELD(samples);
    FIELD(randomWithoutRepeat);
}

REFLECT(Track, Object) {
    FIELD(id);
    FIELD(clip);
    FIELD(volume);
    FIELD(loop);
    FIELD(pitch);
    FIELD(panning);
    FIELD(weight);
}

REFLECT(Playlist, Object) {
    FIELD(id);
    FIELD(shuffled);
    FIELD(weightRandomized);
    FIELD(loop);
    FIELD(volume);
    FIELD(fadeDuration);
    FIELD(group);
    FIELD(tracks);
}

REFLECT(AudioConfig, Asset) {
    FIELD(defaultClip);
    FIELD(voiceOverGroup);
    FIELD(mumbleGroup);
    FIELD(audioMixer);
    FIELD(sounds);
    FIELD(playlists);
    FIELD(dBQuietestValue);
}

namespace {

constexpr int MAX_DRAWS = 100;
// With fewer, avoiding repeats would make the order predictable.
constexpr int MIN_SAMPLES_TO_AVOID_REPEATS = 3;

}  // namespace

float Sample::Pitch() const {
    // A pitch of 1 with a variation of 0.1 gives a value between 0.9 and 1.1.
    return pitchVariation == 0 ? pitch : Random::Range(pitch - pitchVariation, pitch + pitchVariation);
}

Ref<Sample> Sound::RandomSample() {
    // Disabled samples are redrawn rather than filtered out beforehand. The cap ends the loop when
    // the list is empty or nothing in it is enabled.
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const Ref<Sample> sample = GetRandomSample();
        if (sample && sample->isEnabled) return sample;
    }
    Log::Error("Error: Sound.RandomSample() couldn't find any enabled sample. Returning null.");
    return {};
}

Ref<Sample> Sound::GetRandomSample() {
    if (samples.IsEmpty()) return {};
    const auto draw = [this] { return samples[Random::Range(0, samples.Count())]; };
    if (!randomWithoutRepeat || samples.Count() < MIN_SAMPLES_TO_AVOID_REPEATS) return draw();

    Ref<Sample> sample = draw();
    while (sample == previousSample) sample = draw();
    // A draw that RandomSample then turns down as disabled is remembered here too.
    previousSample = sample;
    return sample;
}

float Sound::AveragePlayingTime() {
    // Worked out once and kept, so later changes to the samples do not alter it. Samples without a
    // clip count neither in the sum nor in the divisor: lengths of 2 and 4 give 3, and nothing
    // playable gives 0 instead of a division by zero.
    if (!averagePlayingTime) {
        const auto playable =
            samples.FindAll([](const Ref<Sample>& sample) { return sample->isEnabled && sample->clip; });
        const float total = playable.Sum([](const Ref<Sample>& sample) { return sample->clip->Length(); });
        averagePlayingTime = playable.IsEmpty() ? 0 : total / static_cast<float>(playable.Count());
    }
    return *averagePlayingTime;
}

Ref<Track> Playlist::FindTrack(std::string_view trackId) const {
    return tracks.Find([&](const Ref<Track>& track) { return track->id == trackId; });
}

Ref<Sound> AudioConfig::Get(std::string_view id) const {
    return sounds.Find([&](const Ref<Sound>& sound) { return sound->id == id; });
}

}  // namespace MirelightTechnology
