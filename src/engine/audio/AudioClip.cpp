/*
 * Turns encoded bytes or ready samples into clips. FromBytes opens a decoder for the format alone,
 * then keeps the bytes for streaming or shares a WholeDecoding between the clip and a worker task.
 * Finish and Samples meet in one once_flag, so the decoding happens a single time whichever thread
 * asks first. FromFile goes the same way but finishes the decoding before it returns, so that a
 * failure reaches its caller.
 */
#include "engine/audio/AudioClip.h"

#include <tbb/task_arena.h>

#include <limits>
#include <mutex>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(AudioClip, Asset) {}

// The samples of a clip held whole, decoded once by whichever thread comes first: the worker it was given to, or
// a player of the clip that cannot wait for the worker to reach it.
class AudioClip::WholeDecoding {
public:
    explicit WholeDecoding(std::shared_ptr<const std::string> encoded) : encoded(std::move(encoded)) {}
    explicit WholeDecoding(std::vector<int16_t> decoded) : samples(std::move(decoded)) {
        // Uses up the flag, as there is nothing to decode; otherwise Finish would open a decoder
        // on a null pointer.
        std::call_once(once, [] {});
    }

    void Finish() {
        // A second caller blocks here until the first is done, so the samples can be read without
        // a lock afterwards. The exception is caught inside, because one that left call_once would
        // leave the flag unset and the next caller would decode again.
        std::call_once(once, [this] {
            try {
                samples = SoundDecoder(encoded).ReadToEnd();
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            encoded.reset();
        });
    }

    const std::vector<int16_t>& Samples() {
        Finish();
        if (!error.empty() && !std::exchange(isErrorReported, true)) {
            Log::Error("A sound could not be decoded: {0}", error);
        }
        return samples;
    }

    // Empty unless decoding failed. Only valid after Finish().
    const std::string& Error() const { return error; }

private:
    std::once_flag once;
    std::shared_ptr<const std::string> encoded;
    std::vector<int16_t> samples;
    std::string error;
    bool isErrorReported = false;  // touched only by the main thread
};

namespace {

constexpr float STREAM_ABOVE_SECONDS = 6;

Ref<AudioClip> LoadClip(const AssetFile& file) { return AudioClip::FromBytes(file.ReadBytes(), STREAM_ABOVE_SECONDS); }

const FileLoader<AudioClip> CLIP_LOADER({".wav", ".ogg", ".mp3"}, LoadClip);

}  // namespace

Ref<AudioClip> AudioClip::FromFile(const std::string& path) {
    const std::vector<uint8_t> bytes = File::ReadBytes(path);
    // No length exceeds infinity, so the clip is never streamed and the decoding below exists.
    Ref<AudioClip> clip = FromBytes({bytes.begin(), bytes.end()}, std::numeric_limits<float>::infinity());
    clip->whole->Finish();
    if (!clip->whole->Error().empty()) throw IOException(clip->whole->Error());
    clip->SetName(Path::FileNameWithoutExtension(path));
    return clip;
}

Ref<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0) throw ArgumentException("A clip is mono or stereo sound.");
    Ref<AudioClip> clip = New<AudioClip>();
    // Counted before the samples are moved away. An incomplete last frame is dropped: 7 stereo
    // samples make 3 frames.
    clip->frameCount = std::ssize(samples) / channels;
    clip->whole = std::make_shared<WholeDecoding>(std::move(samples));
    clip->channels = channels;
    clip->frequency = frequency;
    return clip;
}

Ref<AudioClip> AudioClip::FromBytes(std::string bytes, float streamAboveSeconds) {
    const auto encoded = std::make_shared<const std::string>(std::move(bytes));
    SoundDecoder decoder(encoded);
    // Checks and stores the format with no samples yet. A streamed clip keeps this empty decoding,
    // which is why Samples gives none for it.
    Ref<AudioClip> clip = FromSamples({}, decoder.Channels(), decoder.Frequency());
    clip->frameCount = decoder.FrameCount();
    if (clip->Length() > streamAboveSeconds) {
        clip->encoded = encoded;
        return clip;
    }
    clip->whole = std::make_shared<WholeDecoding>(encoded);
    // The task holds its own share of the decoding, which may therefore outlive the clip.
    tbb::this_task_arena::enqueue([whole = clip->whole] { whole->Finish(); });
    return clip;
}

const std::vector<int16_t>& AudioClip::Samples() const {
    static const std::vector<int16_t> none;
    return whole ? whole->Samples() : none;
}

}  // namespace engine
