/*
 * Starts, ends and stops routines through a strand, the record that a started routine shares with
 * those it awaits. Starting takes the frame out of its Routine object, and the scheduler destroys
 * it after the strand has ended. A nested frame stays with its own Routine object.
 */
#include "engine/tasks/Routine.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

namespace {

void LogUnlessCanceled(const std::exception_ptr& failure) {
    Guarded([&] {
        try {
            std::rethrow_exception(failure);
        } catch (const OperationCanceledException&) {
            // Being cancelled is an ordinary way for a routine to end.
        }
    });
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(
    std::coroutine_handle<promise_type> routine) const noexcept {
    promise_type& promise = routine.promise();
    const bool stopped = promise.strand && promise.strand->ended;
    // A nested routine passes control straight to its awaiter, whose await_resume rethrows the
    // failure. After a stop the awaiter must not run again, so the failure is logged here instead.
    if (promise.caller && !stopped) return promise.caller;

    if (promise.failure) LogUnlessCanceled(promise.failure);
    Scheduler::EndStrand(*promise.strand);
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_resume() const {
    if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void RoutineHandle::Stop() const {
    if (strand) Scheduler::EndStrand(*strand);
}

Wait RoutineHandle::operator co_await() const {
    return While([routine = *this] { return routine.IsRunning(); });
}

RoutineHandle RoutineSet::Start(Routine routine) {
    if (!routine.frame) return {};
    const auto frame = std::exchange(routine.frame, nullptr);

    RoutineHandle handle;
    handle.strand = std::make_shared<detail::Strand>(detail::Strand{.root = frame});
    // Must be set before the first resume, because waits and nested routines copy the strand from
    // the promise that awaits them.
    frame.promise().strand = handle.strand;

    if (!started) started = std::make_unique<std::vector<RoutineHandle>>();
    std::erase_if(*started, [](const RoutineHandle& old) { return !old.IsRunning(); });
    started->push_back(handle);
    frame.resume();
    return handle;
}

void RoutineSet::StopAll() {
    if (!started) return;
    for (const RoutineHandle& routine : *started) routine.Stop();
    started->clear();
}

}  // namespace engine
