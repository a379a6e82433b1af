#pragma once

#include "engine/tasks/Waits.h"

// The main loop's side of tasks and routines.
namespace engine::Scheduler {

// Lets the coroutines whose waits are over go on, in the order they began to wait.
void Resume(WaitPhase phase);

// Destroys the frames of stopped and finished routines. Call it between frames, before FreeUnreferenced().
void DestroyEndedRoutines();

// The wait lives in the waiter's frame.
void Enqueue(Wait& wait, const detail::Continuation& waiter);
void EndStrand(detail::Strand& strand);

}  // namespace engine::Scheduler
