#pragma once

#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"

namespace engine {

// The points of a frame at which waiting coroutines go on.
enum class WaitPhase { Frame, PhysicsStep, EndOfFrame };

// What a task or a routine awaits to let time pass. A cancelled wait throws OperationCanceledException when its phase
// next comes round.
class [[nodiscard]] Wait {
public:
    Wait(WaitPhase phase, std::function<bool()> isOver, CancellationToken token, bool mayEndAtOnce = false);

    WaitPhase Phase() const { return phase; }
    // Also true when the condition has thrown; the waiting coroutine gets that exception.
    bool IsOver();

    bool await_ready();
    void await_suspend(const detail::Continuation& waiter);
    void await_resume() const;

private:
    WaitPhase phase;
    std::function<bool()> isOver;
    CancellationToken token;
    bool mayEndAtOnce;
    std::exception_ptr failure;
};

Wait NextFrame(CancellationToken token = {});
Wait Frames(int count, CancellationToken token = {});
// After this frame is drawn.
Wait EndOfFrame(CancellationToken token = {});
// After the next step of the simulation.
Wait NextPhysicsStep(CancellationToken token = {});

// Both last until the next frame at least. Seconds follows the time scale; RealSeconds does not.
Wait Seconds(float duration, CancellationToken token = {});

// Both test at once, and then once a frame. The condition may capture the coroutine's locals by reference.
Wait Until(std::function<bool()> condition, CancellationToken token = {});
Wait While(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
