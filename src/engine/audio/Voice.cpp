#include "engine/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDecoder.h"

namespace engine {

namespace {

// Together about two seconds, which carries the music through a long frame.
constexpr int BUFFER_COUNT = 12;
constexpr int FRAMES_PER_BUFFER = 8192;
// A new take queues this much at once, about three quarters of a second, and the rest of the two seconds over the next
// frames, so that the start of a streamed track does not decode all of it in one frame.
constexpr int BUFFERS_TO_START = 4;

// The stereo speakers stand this far to each side, in radians.
constexpr float SPEAKER_ANGLE = std::numbers::pi_v<float> / 6;

}  // namespace

Voice::Voice() : idleBuffers(BUFFER_COUNT) {
    alGenSources(1, &id);
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    alSourcef(id, AL_MAX_GAIN, AudioSource::MAX_GAIN);
    alGenBuffers(BUFFER_COUNT, idleBuffers.data());
    alGenFilters(1, &lowPass);
    alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Voice::~Voice() {
    Release();
    alDeleteSources(1, &id);
    alDeleteBuffers(static_cast<ALsizei>(idleBuffers.size()), idleBuffers.data());
    alDeleteFilters(1, &lowPass);
}

void Voice::Begin(const Ref<AudioSource>& newSource) {
    Release();
    source = newSource;
    take = newSource->Take();
    clip = newSource->Clip();
    if (clip->IsStreamed()) decoder = std::make_unique<SoundDecoder>(clip->encoded);
    Seek(static_cast<int64_t>(newSource->PlaybackTime() * static_cast<float>(clip->Frequency())));
}

void Voice::Update(const AudioSource::Heard& heard) {
    Apply(heard);
    Feed();
    if (Query(AL_SOURCE_STATE) != AL_PLAYING && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(id);
}

bool Voice::IsRingingOut() const { return clip && IsUnattached() && Query(AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::Release() {
    if (IsFree()) return;
    alSourceStop(id);
    ReclaimBuffers();
    source = nullptr;
    clip = nullptr;
    decoder.reset();
}

void Voice::Apply(const AudioSource::Heard& heard) {
    alSourcef(id, AL_GAIN, heard.gain);
    alSourcef(id, AL_PITCH, source->Pitch());

    // A mono sound is placed between the speakers; the channels of a stereo one are drawn to one side.
    const float angle = heard.pan * SPEAKER_ANGLE;
    alSource3f(id, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    const ALfloat channelAngles[] = {SPEAKER_ANGLE - 2 * std::max(angle, 0.0f),
                                     -SPEAKER_ANGLE - 2 * std::min(angle, 0.0f)};
    alSourcefv(id, AL_STEREO_ANGLES, channelAngles);

    alFilterf(lowPass, AL_LOWPASS_GAINHF, heard.highsGain);
    alSourcei(id, AL_DIRECT_FILTER, static_cast<ALint>(lowPass));
}

int Voice::ReclaimBuffers() {
    const ALint played = Query(AL_BUFFERS_PROCESSED);
    for (ALint left = played; left > 0; --left) alSourceUnqueueBuffers(id, 1, &idleBuffers.emplace_back());
    return played;
}

// What played since the last frame is replaced, however long that frame was, and one buffer more is queued until all
// are.
void Voice::Feed() {
    const int played = ReclaimBuffers();
    const int queued = BUFFER_COUNT - static_cast<int>(idleBuffers.size());
    const int wanted = std::max(BUFFERS_TO_START - queued, played + 1);
    const ALenum format = clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    for (int fed = 0; fed < wanted && !idleBuffers.empty(); ++fed) {
        std::vector<int16_t> piece = NextPiece();
        if (piece.empty() && source->Loops()) {
            Seek(0);
            piece = NextPiece();
        }
        if (piece.empty()) return;

        const auto byteCount = static_cast<ALsizei>(piece.size() * sizeof(int16_t));
        alBufferData(idleBuffers.back(), format, piece.data(), byteCount, clip->Frequency());
        alSourceQueueBuffers(id, 1, &idleBuffers.back());
        idleBuffers.pop_back();
    }
}

std::vector<int16_t> Voice::NextPiece() {
    if (decoder) return decoder->Read(FRAMES_PER_BUFFER);
    // The format's count of frames may promise more than the decoding found.
    const std::vector<int16_t>& samples = clip->Samples();
    const int64_t decodedFrames = std::ssize(samples) / clip->Channels();
    const int64_t firstFrame = std::min(nextFrame, decodedFrames);
    nextFrame = std::min(nextFrame + FRAMES_PER_BUFFER, decodedFrames);
    return {samples.begin() + firstFrame * clip->Channels(), samples.begin() + nextFrame * clip->Channels()};
}

void Voice::Seek(int64_t frame) {
    nextFrame = std::min(frame, clip->FrameCount());
    if (decoder) decoder->Seek(nextFrame);
}

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id, property, &value);
    return value;
}

}  // namespace engine
