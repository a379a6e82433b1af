#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/tasks/Waits.h"

namespace engine {

// A coroutine that can be stopped. Calling one only prepares it: it runs when a RoutineSet (usually a behaviour's)
// starts it, or when another coroutine awaits it, of which it then is a part. The rules for parameters are a Task's.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::CoroutinePromise {
        using CoroutinePromise::CoroutinePromise;

        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> routine) const noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller;  // none for a routine that was started on its own
        std::exception_ptr failure;
    };

    // A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !frame || frame.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        frame.promise().caller = caller;
        frame.promise().strand = caller.promise().strand;
        return frame;
    }
    void await_resume() const;

private:
    friend class RoutineSet;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// A started routine. Awaiting it waits until that routine has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return strand && !strand->ended; }
    explicit operator bool() const { return IsRunning(); }

    // Harmless when nothing runs. A routine that stops itself goes on to its next wait and never comes back from it.
    void Stop() const;

    Wait operator co_await() const;

private:
    friend class RoutineSet;

    std::shared_ptr<detail::Strand> strand;
};

// The running routines of one owner. They are stopped with it.
class RoutineSet {
public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet() { StopAll(); }

    // Runs the routine to its first wait before returning. An exception that leaves it is logged.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    // Made with the first routine: most owners never start one.
    std::unique_ptr<std::vector<RoutineHandle>> started;
};

}  // namespace engine
