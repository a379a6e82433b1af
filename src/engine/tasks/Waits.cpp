/*
 * Builds the waits that coroutines await, each from a phase, a condition and a cancellation token.
 * Awaiting one first asks await_ready; if that says no, the wait goes to the Scheduler with its
 * coroutine, and await_resume at last throws what ended it early or returns normally.
 */
#include "engine/tasks/Waits.h"

#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

namespace {

bool Always() { return true; }

Wait TimeOn(double (*now)(), float duration, CancellationToken token) {
    // The end is fixed when the wait is made, not when it is awaited. The frame test makes even a
    // duration of 0 last until a later frame.
    const auto isOver = [now, end = now() + duration, startFrame = Time::FrameCount()] {
        return Time::FrameCount() > startFrame && !(now() < end);
    };
    return {WaitPhase::Frame, isOver, std::move(token)};
}

}  // namespace

Wait::Wait(WaitPhase phase, std::function<bool()> isOver, CancellationToken token, bool mayEndAtOnce)
    : phase(phase), isOver(std::move(isOver)), token(std::move(token)), mayEndAtOnce(mayEndAtOnce) {}

bool Wait::IsOver() {
    try {
        // Once cancelled, the condition is not called again.
        return token.IsCancellationRequested() || isOver();
    } catch (...) {
        failure = std::current_exception();
        return true;
    }
}

// Waits built on Always must suspend to reach their phase, so here only cancellation ends them
// early.
bool Wait::await_ready() { return mayEndAtOnce ? IsOver() : token.IsCancellationRequested(); }

void Wait::await_suspend(const detail::Continuation& waiter) { Scheduler::Enqueue(*this, waiter); }

void Wait::await_resume() const {
    if (failure) std::rethrow_exception(failure);
    token.ThrowIfCancellationRequested();
}

Wait NextFrame(CancellationToken token) { return Frames(1, std::move(token)); }

Wait Frames(int count, CancellationToken token) {
    // Made in frame 10, a count of 3 ends in frame 13; 0 or less never suspends.
    const auto isOver = [end = Time::FrameCount() + count] { return Time::FrameCount() >= end; };
    return {WaitPhase::Frame, isOver, std::move(token), true};
}

Wait EndOfFrame(CancellationToken token) { return {WaitPhase::EndOfFrame, Always, std::move(token)}; }

Wait NextPhysicsStep(CancellationToken token) { return {WaitPhase::PhysicsStep, Always, std::move(token)}; }

Wait Seconds(float duration, CancellationToken token) { return TimeOn(Time::NowAsDouble, duration, std::move(token)); }

Wait Until(std::function<bool()> condition, CancellationToken token) {
    return {WaitPhase::Frame, std::move(condition), std::move(token), true};
}

Wait While(std::function<bool()> condition, CancellationToken token) {
    return Until([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

}  // namespace engine
