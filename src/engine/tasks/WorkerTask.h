#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

namespace detail {

// Runs one function on a thread of its own.
class WorkerThread {
public:
    explicit WorkerThread(std::function<void()> work);
    // Waits for the work to end.
    ~WorkerThread();

    bool IsCompleted() const;
    // Waits for the work to end, and throws what it threw.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace detail

// Blocks until every worker task started so far has ended. Tests, which run the frames themselves, call it so that the
// work is done by the frame that looks for it, however slow the machine.
void WaitForAllWorkerTasks();

// Work on another thread, which the main thread polls. The work must not touch objects or handles.
template <class T>
class WorkerTask {
public:
    explicit WorkerTask(std::function<T()> work) : thread([this, work = std::move(work)] { result = work(); }) {}

    bool IsCompleted() const { return thread.IsCompleted(); }
    // Blocks until the work has ended, and throws what it threw.
    const T& Result() {
        thread.Finish();
        return *result;
    }

private:
    std::optional<T> result;
    detail::WorkerThread thread;  // last, so that it starts after and ends before the result
};

}  // namespace engine
