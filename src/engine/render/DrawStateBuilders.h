#pragma once

// Private to the renderer: the warm-up's threads.

#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/DrawState.h"

namespace engine {

class WorkerContext;

// Threads that draw each state of a list once, each in an OpenGL context of its own, taking the states in the list's
// order. A driver that keeps the code it builds in its cache then only reads it back when the window's context first
// draws in the same state, for a fraction of what building it costs. The threads touch none of the renderer's objects:
// each compiles its own programs from the sources taken here, and draws with stand-ins of its own.
class DrawStateBuilders {
public:
    static constexpr int NONE_LINKED_LATER = std::numeric_limits<int>::max();

    // On the main thread, with the window open. Without a second context no thread starts, and every state counts
    // as left to the window's context.
    //
    // The states from `linkedLaterFrom` on are ones whose programs the window's context links only much later, when
    // the driver reads each program back from its cache: it keeps a program there once it has been drawn with. The
    // driver keys the code it builds for a draw by the program as it was handed over, which differs between a program
    // just compiled and one read back, so what was built with the first would never be found for the second. So once
    // the whole list has been drawn, those states are drawn again, each with its program linked anew, as the window's
    // will be; only that second draw counts as building them.
    DrawStateBuilders(const std::vector<DrawState>& states, int threadCount, int linkedLaterFrom = NONE_LINKED_LATER);
    // Stops them, as `Stop` does.
    ~DrawStateBuilders();
    DrawStateBuilders(const DrawStateBuilders&) = delete;
    DrawStateBuilders& operator=(const DrawStateBuilders&) = delete;

    // Whether a thread has drawn the state at that place of the list.
    bool HasBuilt(int position) const;
    // Every thread has ended: it got through the list, was stopped, or had no context.
    bool HaveEnded() const;
    // The programs that the threads have linked so far, each in its own context.
    int LinkedPrograms() const;
    // The window's context has drawn in that state, so no thread needs to.
    void Skip(int position);
    // Asks the threads to end after the state each is drawing, waits for them, and lets go of their contexts. Once
    // they have ended it is quick.
    void Stop();

private:
    struct Job;
    struct Turn;
    struct Work;

    static void Run(Work& work, WorkerContext& context);
    static void BuildUntilDoneOrStopped(Work& work);

    std::unique_ptr<Work> work;
    std::vector<std::unique_ptr<WorkerContext>> contexts;
    std::vector<std::thread> threads;
};

}  // namespace engine
