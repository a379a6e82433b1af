#pragma once

#include <AL/al.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine {

class SoundDecoder;

// One of the few real sources of the sound library. It follows an AudioSource for the length of one take, and is fed
// the clip piece by piece, which serves decoded and streamed clips alike.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    bool IsFree() const { return !clip; }
    bool IsUnattached() const { return source.Identity() == 0; }
    bool Follows(const AudioSource& candidate) const { return source == &candidate && take == candidate.Take(); }

    void Begin(const Ref<AudioSource>& newSource);
    void Update(const AudioSource::Heard& heard);
    // The device runs a little behind the frames, so the tail of a sound that ran out is left to play.
    void LetRingOut() { source = nullptr; }
    bool IsRingingOut() const;
    void Release();

private:
    void Apply(const AudioSource::Heard& heard);
    // Gives back the buffers played since the last call, and says how many.
    int ReclaimBuffers();
    void Feed();
    std::vector<int16_t> NextPiece();
    void Seek(int64_t frame);
    ALint Query(ALenum property) const;

    ALuint id = 0;
    ALuint lowPass = 0;
    std::vector<ALuint> idleBuffers;

    Weak<AudioSource> source;
    int take = 0;
    Ref<AudioClip> clip;
    std::unique_ptr<SoundDecoder> decoder;
    int64_t nextFrame = 0;
};

}  // namespace engine
