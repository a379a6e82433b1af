/*
 * Holds waiting coroutines in one list per phase and resumes those whose wait is over. Ending a
 * strand only marks it and queues its root frame, since the routine may be the one running;
 * DestroyEndedRoutines frees the frame later.
 */
#include "engine/tasks/Scheduler.h"

#include <array>
#include <vector>

namespace engine::Scheduler {

namespace {

constexpr int PHASE_COUNT = 3;

struct Sleeper {
    Wait* wait;
    detail::Continuation continuation;
};

struct Queues {
    std::array<std::vector<Sleeper>, PHASE_COUNT> sleepers;
    std::vector<std::coroutine_handle<>> endedRoutines;
};

// Never destroyed: static objects still stop their routines while the program exits.
Queues& TheQueues() {
    static auto& queues = *new Queues;
    return queues;
}

std::vector<Sleeper>& SleepersOf(WaitPhase phase) { return TheQueues().sleepers[static_cast<int>(phase)]; }

}  // namespace

void Resume(WaitPhase phase) {
    std::vector<Sleeper>& sleepers = SleepersOf(phase);
    for (Sleeper& sleeper : std::exchange(sleepers, {})) {
        // Checked before the wait is touched: it lives in the coroutine's frame, which may already
        // be destroyed.
        if (sleeper.continuation.IsAbandoned()) continue;
        if (sleeper.wait->IsOver()) {
            sleeper.continuation();
        } else {
            sleepers.push_back(std::move(sleeper));
        }
    }
}

void DestroyEndedRoutines() {
    std::vector<std::coroutine_handle<>>& ended = TheQueues().endedRoutines;
    while (!ended.empty()) {
        // Destroying a frame can stop other routines, which then join the emptied queue and are
        // taken by the next pass.
        for (std::coroutine_handle<> routine : std::exchange(ended, {})) routine.destroy();
    }
}

void Enqueue(Wait& wait, const detail::Continuation& waiter) { SleepersOf(wait.Phase()).push_back({&wait, waiter}); }

void EndStrand(detail::Strand& strand) {
    if (std::exchange(strand.ended, true)) return;
    TheQueues().endedRoutines.push_back(strand.root);
}

}  // namespace engine::Scheduler
