#pragma once

#include <chrono>

namespace engine {

// Keeps frames to a rate by sleeping.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Sleeps until the next frame is due, and gives the seconds since the previous one. 0 or less does not sleep.
    float WaitForFrame(int framesPerSecond);
    // For frames that do not wait: whether a frame at this rate is due to be drawn, which then takes the turn. 0 or
    // less draws every frame.
    bool TakeDrawTurn(int framesPerSecond);

private:
    Clock::time_point frameStart = Clock::now();
    Clock::time_point frameDue = frameStart;
    Clock::time_point drawDue = frameStart;
};

}  // namespace engine
