/*
 * Drives coroutine tasks, routines and worker jobs by hand and checks how they end. For the
 * coroutines, time moves when a test calls StepFrames, so a wait takes a known number of steps.
 * Digger supplies the coroutines and writes what happens to them into one trail, which the tests
 * read back in order. The thread tests step no frames and wait for real threads instead.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/tasks/ParallelFor.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WorkerTask.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

void StepFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
        // Waits for the frame are resumed before those for its end, and the cleaning up comes
        // last, so what ended during a step is gone when the step returns. An eighth of a second
        // is exact in binary, so steps add up without rounding.
        Time::BeginFrame(0.125f);
        Scheduler::Resume(WaitPhase::Frame);
        Scheduler::Resume(WaitPhase::EndOfFrame);
        Scheduler::DestroyEndedRoutines();
        FreeUnreferenced();
    }
}

struct Digger : Object {
    Task<int> Dig(float seconds, CancellationToken token = {}) {
        // A local of the coroutine, so it runs when the wait is cancelled as well as when 7 is
        // returned.
        const ScopeGuard tidyUp([this] { trail += "tidy "; });
        co_await Seconds(seconds, token);
        co_return 7;
    }
    Task<> Fail() {
        co_await NextFrame();
        throw InvalidOperationException("hit a rock");
    }
    Routine Note(std::string word) {
        trail += word;
        co_return;
    }
    Routine Work() {
        const ScopeGuard tidyUp([this] { trail += "tidy "; });
        co_await Note("begin ");
        co_await EndOfFrame();
        co_await QuitHalfway();
        trail += "never ";
    }
    Routine QuitHalfway() {
        // Stops the routine that is awaiting this one. The code still runs on to its next
        // co_await, so "quit " is written and "never " is not.
        work.Stop();
        trail += "quit ";
        co_await NextFrame();
        trail += "never ";
    }
    Routine Await(Task<> task) {
        co_await task;
        trail += "woke ";
    }

    std::string trail;
    RoutineSet routines;
    RoutineHandle work;
};

TEST(Task, HoldsItsObjectAndFollowsScaledTime) {
    const Weak<Digger> digger = New<Digger>();
    const Task<int> task = digger->Dig(0.5f);
    Time::SetTimeScale(0.5f);
    const ScopeGuard normalSpeed([] { Time::SetTimeScale(1); });
    // At half speed a step is worth 0.0625 seconds: seven make 0.4375, and the eighth reaches 0.5.
    // Until then the running task keeps the digger alive, since the test holds it weakly.
    StepFrames(7);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(digger);

    StepFrames();
    EXPECT_EQ(task.Result(), 7);
    EXPECT_FALSE(digger);
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST(Task, OnlyAFailureThatNobodyAwaitsIsLogged) {
    const LogCapture log;
    const Ref<Digger> digger = New<Digger>();
    const CancellationSource cancellation;
    digger->Dig(10, cancellation.Token());
    cancellation.Cancel();
    // Fail throws in the first step, but 0.25 seconds take two, and WhenAll ends when both tasks
    // have.
    const Task<> all = WhenAll({digger->Fail(), digger->Dig(0.25f)});
    StepFrames();
    EXPECT_FALSE(all.IsCompleted());
    StepFrames();
    EXPECT_THROW(all.Result(), InvalidOperationException);
    EXPECT_EQ(digger->trail, "tidy tidy ");
    EXPECT_EQ(log.Count(LogLevel::Exception), 0);

    digger->Fail();
    StepFrames();
    EXPECT_TRUE(log.Contains("InvalidOperationException: hit a rock"));
}

TEST(Task, AttachedCancellationEndsTheWaitButNotTheWork) {
    const CompletionSource<int> source;
    const CancellationSource cancellation;
    const Task<int> impatient = source.GetTask().WithCancellation(cancellation.Token());
    const Task<int> patient = source.GetTask().WithCancellation({});

    cancellation.Cancel();
    EXPECT_EQ(impatient.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_EQ(patient.Result(), 3);
}

TEST(Routine, StoppedFromInsideRunsToItsNextWait) {
    const Ref<Digger> digger = New<Digger>();
    // Start runs as far as the first wait, EndOfFrame, so the handle is stored before QuitHalfway
    // uses it.
    digger->work = digger->routines.Start(digger->Work());
    EXPECT_EQ(digger->trail, "begin ");

    StepFrames(3);
    EXPECT_EQ(digger->trail, "begin quit tidy ");
    EXPECT_FALSE(digger->work);
}

TEST(Routine, StoppedWhileAwaitingATaskStaysAsleep) {
    const LogCapture log;
    const Ref<Digger> digger = New<Digger>();
    const CompletionSource<> signal;
    digger->routines.Start(digger->Await(signal.GetTask())).Stop();
    digger->routines.Start(digger->Await(signal.GetTask()));
    digger->routines.Start(digger->Await(digger->Fail()));
    StepFrames();
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);

    // Wakes the second routine at once, without a step. The first was stopped, and the third was
    // left by its exception.
    signal.TrySetResult();
    EXPECT_EQ(digger->trail, "woke ");
}

TEST(Threads, WorkComesBackWholeWithItsFailures) {
    WorkerTask<int> sum([] {
        std::atomic<int> total = 0;
        ParallelFor(1000, 16, [&](int begin, int end) {
            for (int i = begin; i < end; ++i) total += i;
        });
        return total.load();
    });
    // Result waits for the job. The numbers 0 to 999 add up to 999 * 1000 / 2.
    EXPECT_EQ(sum.Result(), 499'500);
    EXPECT_TRUE(sum.IsCompleted());

    WorkerTask<int> failing([]() -> int { throw IOException("no disk"); });
    EXPECT_THROW(failing.Result(), IOException);
}

// Whoever steps the frames by hand can have every job that was handed out done before the next one, failed or not.
TEST(Threads, WaitingForAllWorkersEndsWhenTheLastJobHasEnded) {
    WaitForAllWorkerTasks();  // nothing running: returns at once
    const auto slowly = [](int value) {
        return [value] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (value < 0) throw IOException("no disk");
            return value;
        };
    };
    WorkerTask<int> first(slowly(1));
    WorkerTask<int> second(slowly(2));
    WorkerTask<int> failing(slowly(-1));
    WaitForAllWorkerTasks();
    // Asked before Result, which would itself wait and so hide a wait that returned too early.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(failing.IsCompleted());
    EXPECT_EQ(first.Result() + second.Result(), 3);
    EXPECT_THROW(failing.Result(), IOException);
}

}  // namespace
}  // namespace engine
