#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A mono or stereo sound from a WAV, Ogg Vorbis or MP3 file. A long one stays encoded and is streamed. A short one
// is read for its format at once and decoded whole on a worker thread, so that loading many clips costs the
// loading thread little; whoever needs the samples before the worker is done waits for it, or decodes them itself.
class AudioClip : public Asset {
public:
    // Decodes a whole file from outside the content. Throws IOException for a missing or corrupt one.
    static Ref<AudioClip> FromFile(const std::string& path);
    // The samples of the channels are interleaved.
    static Ref<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int frequency);
    static Ref<AudioClip> FromBytes(std::string bytes, float streamAboveSeconds);

    float Length() const { return static_cast<float>(frameCount) / static_cast<float>(frequency); }
    int64_t FrameCount() const { return frameCount; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    bool IsStreamed() const { return encoded != nullptr; }

    // Interleaved; none for a streamed clip. Waits for the clip's decoding, and is empty if that failed.
    const std::vector<int16_t>& Samples() const;

private:
    friend class Voice;

    class WholeDecoding;

    std::shared_ptr<WholeDecoding> whole;  // shared with the worker that decodes it
    std::shared_ptr<const std::string> encoded;
    int64_t frameCount = 0;
    int channels = 1;
    int frequency = 44100;
};

}  // namespace engine
