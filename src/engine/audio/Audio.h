#pragma once

#include <vector>

namespace engine {

enum class AudioOutput {
    Device,
    Loopback,  // mixed in step with the frames, into memory
    None,
};

// The sound output. Sources keep time without it.
namespace Audio {

constexpr int VOICE_COUNT = 32;
constexpr int LOOPBACK_FREQUENCY = 44100;

// Without a sound device this logs a warning and the game runs silently.
void Open(AudioOutput output);
void Close();
// In hertz; 0 while there is no output.
int OutputFrequency();

// Once a frame: moves the sources on and gives the voices to the loudest.
void Update(float unscaledDeltaTime);

// What the loopback output has mixed since the last call, left and right interleaved. Only the last seconds are kept.
std::vector<float> TakeLoopbackMix();

}  // namespace Audio

}  // namespace engine
