#pragma once

namespace engine {

// Waits for what other threads do for the game, the worker tasks' jobs and the web requests' answers. Tests run the
// frames themselves and call it before each, so that whatever a frame looks for is there however busy the machine is.
void FinishBackgroundWork();

// A web request that a test's own server has taken and holds unanswered on purpose, for as long as this lives; the
// wait passes over it.
class HeldUnanswered {
public:
    HeldUnanswered();
    ~HeldUnanswered();
    HeldUnanswered(const HeldUnanswered&) = delete;
    HeldUnanswered& operator=(const HeldUnanswered&) = delete;
};

}  // namespace engine
