#pragma once

#include <chrono>

namespace engine {

// Keeps frames to a rate by sleeping.
class FramePacer {
public:
    // Sleeps until the next frame is due, and gives the seconds since the previous one. 0 or less does not sleep.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart = Clock::now();
    Clock::time_point frameDue = frameStart;
};

}  // namespace engine
