#include "engine/tasks/WorkerTask.h"

#include <chrono>
#include <future>

namespace engine::detail {

struct WorkerThread::State {
    std::shared_future<void> outcome;
};

WorkerThread::WorkerThread(std::function<void()> work) : state(std::make_unique<State>()) {
    state->outcome = std::async(std::launch::async, std::move(work));
}

WorkerThread::~WorkerThread() { state->outcome.wait(); }

bool WorkerThread::IsCompleted() const {
    return state->outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void WorkerThread::Finish() { state->outcome.get(); }

}  // namespace engine::detail
