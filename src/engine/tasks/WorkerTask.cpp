#include "engine/tasks/WorkerTask.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

namespace engine {

namespace {

// How many workers are busy, for those who wait for all of them.
struct RunningWorkers {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

RunningWorkers& Running() {
    static RunningWorkers running;
    return running;
}

void CountStarted() {
    const std::scoped_lock lock(Running().mutex);
    ++Running().count;
}

void CountEnded() {
    RunningWorkers& running = Running();
    {
        const std::scoped_lock lock(running.mutex);
        --running.count;
    }
    running.ended.notify_all();
}

}  // namespace

namespace detail {

struct WorkerThread::State {
    std::atomic<bool> completed = false;
    std::shared_future<void> outcome;

    // The work is marked done before it is counted out, so whoever saw the count reach zero also sees it done.
    void MarkEnded() {
        completed = true;
        CountEnded();
    }
};

WorkerThread::WorkerThread(std::function<void()> work) : state(std::make_unique<State>()) {
    CountStarted();
    State* shared = state.get();
    try {
        state->outcome = std::async(std::launch::async, [shared, work = std::move(work)] {
            try {
                work();
            } catch (...) {
                shared->MarkEnded();
                throw;
            }
            shared->MarkEnded();
        });
    } catch (...) {
        shared->MarkEnded();
        throw;
    }
}

WorkerThread::~WorkerThread() { state->outcome.wait(); }

bool WorkerThread::IsCompleted() const { return state->completed; }

void WorkerThread::Finish() { state->outcome.get(); }

}  // namespace detail

void WaitForAllWorkerTasks() {
    RunningWorkers& running = Running();
    std::unique_lock lock(running.mutex);
    running.ended.wait(lock, [&running] { return running.count == 0; });
}

}  // namespace engine
