#include "support/BackgroundWork.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/tasks/WorkerTask.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

std::atomic<int> heldUnanswered = 0;

}  // namespace

HeldUnanswered::HeldUnanswered() { ++heldUnanswered; }

HeldUnanswered::~HeldUnanswered() { --heldUnanswered; }

void FinishBackgroundWork() {
    WaitForAllWorkerTasks();
    // A request's thread says nothing when it ends, so the wait looks again every millisecond.
    while (WebRequest::RunningCount() > heldUnanswered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace engine
