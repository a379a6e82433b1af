/*
 * Lets libsndfile read a sound out of a string in memory and hands it on as 16-bit samples. The
 * library calls back into the four static functions, which find the decoder through the user
 * pointer and share its byte offset. Read continues from where the last Read or Seek left off, and
 * ReadToEnd repeats it until nothing comes.
 */
#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Exception.h"

namespace engine {

namespace {

constexpr int FRAMES_PER_READ = 16384;
// A small hostile file can claim or unpack to any length.
constexpr size_t MAX_DECODED_SAMPLES = 128 << 20;

SoundDecoder& Decoder(void* self) { return *static_cast<SoundDecoder*>(self); }

}  // namespace

SoundDecoder::SoundDecoder(std::shared_ptr<const std::string> encoded) : bytes(std::move(encoded)) {
    SF_VIRTUAL_IO access{ByteCount, SeekBytes, ReadBytes, nullptr, ByteOffset};
    // The library calls back with this pointer while opening and later, so the bytes must already
    // be set and the decoder must stay at its address.
    file.reset(sf_open_virtual(&access, SFM_READ, &info, this));
    if (!file) throw IOException(std::string("The sound can't be decoded: ") + sf_strerror(nullptr));
    if (info.channels > 2) throw IOException("Only mono and stereo sounds can be played.");
    if (info.frames <= 0 || info.samplerate <= 0) throw IOException("The sound is empty.");
}

void SoundDecoder::Seek(int64_t frame) { sf_seek(file.get(), frame, SEEK_SET); }

std::vector<int16_t> SoundDecoder::Read(int frameCount) {
    // Read as floats: lossy formats overshoot full scale, which the library's own conversion would wrap round.
    std::vector<float> decoded(static_cast<size_t>(frameCount) * info.channels);
    // Shrinks to the frames that were really read; a negative count is taken as none.
    decoded.resize(std::max<sf_count_t>(sf_readf_float(file.get(), decoded.data(), frameCount), 0) * info.channels);

    std::vector<int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        // 1.5 is held to 1 and becomes 32767. NaN needs its own case, since converting it to an
        // integer is undefined.
        return static_cast<int16_t>(std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return samples;
}

std::vector<int16_t> SoundDecoder::ReadToEnd() {
    std::vector<int16_t> samples;
    for (auto part = Read(FRAMES_PER_READ); !part.empty(); part = Read(FRAMES_PER_READ)) {
        // Checked before the part is added, so the total can pass the limit by one read at most.
        if (samples.size() > MAX_DECODED_SAMPLES) throw IOException("The sound is too long.");
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

sf_count_t SoundDecoder::ByteCount(void* self) { return std::ssize(*Decoder(self).bytes); }

sf_count_t SoundDecoder::SeekBytes(sf_count_t distance, int origin, void* self) {
    sf_count_t& offset = Decoder(self).offset;
    if (origin == SEEK_CUR) distance += offset;
    if (origin == SEEK_END) distance += ByteCount(self);
    // ReadBytes relies on the offset staying within the bytes. From the end of 1000 bytes, a
    // distance of -100 leads to 900.
    offset = std::clamp<sf_count_t>(distance, 0, ByteCount(self));
    return offset;
}

sf_count_t SoundDecoder::ReadBytes(void* target, sf_count_t count, void* self) {
    SoundDecoder& decoder = Decoder(self);
    // With 10 bytes left, a request for 64 copies 10; at the end it copies 0.
    count = std::clamp<sf_count_t>(count, 0, ByteCount(self) - decoder.offset);
    std::memcpy(target, decoder.bytes->data() + decoder.offset, count);
    decoder.offset += count;
    return count;
}

sf_count_t SoundDecoder::ByteOffset(void* self) { return Decoder(self).offset; }

}  // namespace engine
