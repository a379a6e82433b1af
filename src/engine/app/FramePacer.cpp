#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from when the last frame was due makes up for oversleeping; time lost in a slow frame is not made up.
    const Clock::duration second = std::chrono::seconds(1);
    const Clock::duration period = framesPerSecond > 0 ? second / framesPerSecond : Clock::duration::zero();
    frameDue = std::max(frameDue + period, Clock::now());
    std::this_thread::sleep_until(frameDue);

    const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
    return std::chrono::duration<float>(frameStart - previousStart).count();
}

}  // namespace engine
