#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace engine::Audio {

namespace {

constexpr int STEREO = 2;
// What the loopback output keeps for a listener, who takes a second or so at a time. Past it the older half goes, and
// the room for it and for a frame's mix is taken once, so that a run nobody listens to holds no more.
constexpr size_t MAX_KEPT_SAMPLES = 4 * LOOPBACK_FREQUENCY * STEREO;
constexpr size_t LOOPBACK_ROOM = MAX_KEPT_SAMPLES + LOOPBACK_FREQUENCY * STEREO;

struct AudibleSource {
    Ref<AudioSource> source;
    AudioSource::Heard heard;
};

// An open device with its voices.
struct Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    std::unique_ptr<std::array<Voice, VOICE_COUNT>> voices;
    std::vector<float> mix;
};

// Never destroyed: at exit the sound library may be gone before our statics.
Output& output = *new Output;

// The sources that played during the frame that has just passed, with the take they were in.
OrderedMap<Weak<AudioSource>, int> takesOfLastFrame;

// The mixer plays at most its voices at once, each a mono or a stereo clip, and sends none of them to effects: the
// device is asked for no more. The sound library may still keep room for more sources than that, but none for sends.
constexpr ALCint SOURCES_AND_SENDS[] = {
    ALC_MONO_SOURCES, VOICE_COUNT, ALC_STEREO_SOURCES, VOICE_COUNT, ALC_MAX_AUXILIARY_SENDS, 0};

ALCcontext* CreateContext() {
    std::vector<ALCint> attributes(std::begin(SOURCES_AND_SENDS), std::end(SOURCES_AND_SENDS));
    if (output.isLoopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_FREQUENCY});
    } else {
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
    }
    attributes.push_back(0);
    return alcCreateContext(output.device, attributes.data());
}

Voice* VoiceOf(const AudioSource& source) {
    if (!output.voices) return nullptr;
    const auto found = std::ranges::find_if(*output.voices, [&](const Voice& voice) { return voice.Follows(source); });
    return found != output.voices->end() ? &*found : nullptr;
}

// There is always one: at worst it cuts off a tail that was ringing out.
Voice& SpareVoice() {
    const auto free = std::ranges::find_if(*output.voices, &Voice::IsFree);
    return free != output.voices->end() ? *free : *std::ranges::find_if(*output.voices, &Voice::IsUnattached);
}

void MixLoopback(float seconds) {
    const int frameCount = Math::RoundToInt(std::min(seconds, 1.0f) * LOOPBACK_FREQUENCY);
    if (output.mix.size() > MAX_KEPT_SAMPLES)
        output.mix.erase(output.mix.begin(), output.mix.end() - MAX_KEPT_SAMPLES / 2);
    if (output.mix.capacity() < LOOPBACK_ROOM) output.mix.reserve(LOOPBACK_ROOM);
    const size_t start = output.mix.size();
    output.mix.resize(start + frameCount * STEREO);
    if (frameCount > 0) alcRenderSamplesSOFT(output.device, &output.mix[start], frameCount);
}

// A source that began during this frame has not sounded yet, so its time starts with the next.
void AdvanceSources(float seconds) {
    for (const Ref<AudioSource>& source : AudioSource::AllPlaying()) {
        if (takesOfLastFrame.GetOrDefault(source, -1) != source->Take()) continue;
        Voice* voice = VoiceOf(*source);
        source->Advance(seconds);
        if (voice && !source->IsPlaying()) voice->LetRingOut();
    }
    takesOfLastFrame.Clear();
    for (const Ref<AudioSource>& source : AudioSource::AllPlaying()) takesOfLastFrame.Add(source, source->Take());
}

List<AudibleSource> LoudestSources() {
    List<AudibleSource> audible;
    for (const Ref<AudioSource>& source : AudioSource::AllPlaying()) {
        const AudioSource::Heard heard = source->Hear();
        if (heard.gain > 0) audible.Add({source, heard});
    }
    audible.SortBy([](const AudibleSource& entry) { return -entry.heard.gain; });
    audible.Resize(std::min(audible.Count(), VOICE_COUNT));
    return audible;
}

void AssignVoices() {
    const List<AudibleSource> loudest = LoudestSources();
    for (Voice& voice : *output.voices) {
        const bool isWanted = loudest.Any([&](const AudibleSource& entry) { return voice.Follows(*entry.source); });
        if (!isWanted && !voice.IsRingingOut()) voice.Release();
    }
    for (const auto& [source, heard] : loudest.Items()) {
        if (!VoiceOf(*source)) SpareVoice().Begin(source);
        VoiceOf(*source)->Update(heard);
    }
}

}  // namespace

void Open(AudioOutput kind) {
    Close();
    if (kind == AudioOutput::None) return;

    output.isLoopback = kind == AudioOutput::Loopback;
    output.device = output.isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (output.device) output.context = CreateContext();
    if (!output.context || !alcMakeContextCurrent(output.context)) {
        Log::Warning("There is no sound device; the game runs silently.");
        return Close();
    }
    output.voices = std::make_unique<std::array<Voice, VOICE_COUNT>>();
}

void Close() {
    output.voices.reset();
    if (output.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(output.context);
    }
    if (output.device) alcCloseDevice(output.device);
    output = {};
}

int OutputFrequency() {
    ALCint frequency = 0;
    if (output.device) alcGetIntegerv(output.device, ALC_FREQUENCY, 1, &frequency);
    return frequency;
}

void Update(float unscaledDeltaTime) {
    if (output.isLoopback) MixLoopback(unscaledDeltaTime);
    AdvanceSources(unscaledDeltaTime);
    if (output.voices) AssignVoices();
}

std::vector<float> TakeLoopbackMix() { return std::exchange(output.mix, {}); }

}  // namespace engine::Audio
