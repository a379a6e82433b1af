#include "engine/audio/AudioClip.h"

#include <limits>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(AudioClip, Asset) {}

namespace {

constexpr float STREAM_ABOVE_SECONDS = 6;

Ref<AudioClip> LoadClip(const AssetFile& file) { return AudioClip::FromBytes(file.ReadBytes(), STREAM_ABOVE_SECONDS); }

const FileLoader<AudioClip> CLIP_LOADER({".wav", ".ogg", ".mp3"}, LoadClip);

}  // namespace

Ref<AudioClip> AudioClip::FromFile(const std::string& path) {
    const std::vector<uint8_t> bytes = File::ReadBytes(path);
    Ref<AudioClip> clip = FromBytes({bytes.begin(), bytes.end()}, std::numeric_limits<float>::infinity());
    clip->SetName(Path::FileNameWithoutExtension(path));
    return clip;
}

Ref<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0) throw ArgumentException("A clip is mono or stereo sound.");
    Ref<AudioClip> clip = New<AudioClip>();
    clip->frameCount = std::ssize(samples) / channels;
    clip->samples = std::move(samples);
    clip->channels = channels;
    clip->frequency = frequency;
    return clip;
}

Ref<AudioClip> AudioClip::FromBytes(std::string bytes, float streamAboveSeconds) {
    const auto encoded = std::make_shared<const std::string>(std::move(bytes));
    SoundDecoder decoder(encoded);
    Ref<AudioClip> clip = FromSamples({}, decoder.Channels(), decoder.Frequency());
    clip->frameCount = decoder.FrameCount();
    if (clip->Length() <= streamAboveSeconds) return FromSamples(decoder.ReadToEnd(), clip->channels, clip->frequency);

    clip->encoded = encoded;
    return clip;
}

std::vector<float> AudioClip::ReadSamples() const {
    const std::vector<int16_t> decoded = IsStreamed() ? SoundDecoder(encoded).ReadToEnd() : samples;
    std::vector<float> scaled;
    scaled.reserve(decoded.size());
    for (const int16_t sample : decoded) scaled.push_back(static_cast<float>(sample) / INT16_MAX);
    return scaled;
}

}  // namespace engine
