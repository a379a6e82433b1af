#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Reads an encoded sound from memory.
class SoundDecoder {
public:
    // Throws IOException when the bytes are no mono or stereo sound.
    explicit SoundDecoder(std::shared_ptr<const std::string> encoded);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int Channels() const { return info.channels; }
    int Frequency() const { return info.samplerate; }
    int64_t FrameCount() const { return info.frames; }

    void Seek(int64_t frame);
    // Fewer frames come back at the end of the sound.
    std::vector<int16_t> Read(int frameCount);
    std::vector<int16_t> ReadToEnd();

private:
    static sf_count_t ByteCount(void* self);
    static sf_count_t SeekBytes(sf_count_t distance, int origin, void* self);
    static sf_count_t ReadBytes(void* target, sf_count_t count, void* self);
    static sf_count_t ByteOffset(void* self);

    std::shared_ptr<const std::string> bytes;
    sf_count_t offset = 0;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

}  // namespace engine
