#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {

namespace {

FramePacer::Clock::duration PeriodOf(int framesPerSecond) {
    const FramePacer::Clock::duration second = std::chrono::seconds(1);
    return framesPerSecond > 0 ? second / framesPerSecond : FramePacer::Clock::duration::zero();
}

}  // namespace

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from when the last frame was due makes up for oversleeping; time lost in a slow frame is not made up.
    frameDue = std::max(frameDue + PeriodOf(framesPerSecond), Clock::now());
    std::this_thread::sleep_until(frameDue);

    const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
    return std::chrono::duration<float>(frameStart - previousStart).count();
}

bool FramePacer::TakeDrawTurn(int framesPerSecond) {
    const Clock::time_point now = Clock::now();
    if (framesPerSecond > 0 && now < drawDue) return false;
    drawDue = std::max(drawDue + PeriodOf(framesPerSecond), now);
    return true;
}

}  // namespace engine
