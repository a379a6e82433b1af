/*
 * Carries a task's outcome from the coroutine or source that produces it to those who wait. Both
 * end in TaskState::TryComplete, which accepts the first outcome and runs the waiters inside that
 * call. WithCancellation and WhenAll are built on top, with a CompletionSource as the gate to wait
 * at.
 */
#include "engine/tasks/Task.h"

#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Never destroyed: tasks may still be waiting when the program exits.
std::unordered_set<const detail::TaskPromiseBase*>& RunningTasks() {
    static auto& tasks = *new std::unordered_set<const detail::TaskPromiseBase*>;
    return tasks;
}

TaskStatus StatusAfter(const std::exception_ptr& error) {
    if (!error) return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

// The task and the token race to end `outcome`, and the first one wins. A token that is already
// cancelled wins inside Register, before the task is awaited.
Task<> PassOnOutcome(Task<> task, CompletionSource<> outcome, CancellationToken token) {
    const Callback<> cancel{Unowned, [outcome] { outcome.TrySetCanceled(); }};
    token.Register(cancel);
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    token.Unregister(cancel);

    const bool passedOn = failure ? outcome.TrySetException(failure) : outcome.TrySetResult();
    // Awaiting the task marked its failure as seen, so when the token won the race nobody else
    // would report it. Thrown again, it becomes the failure of this dropped task, which logs it
    // unless it is a cancellation.
    if (failure && !passedOn) std::rethrow_exception(failure);
}

}  // namespace

namespace detail {

TaskState::~TaskState() {
    if (status == TaskStatus::Faulted && !failureSeen) Guarded([this] { RethrowFailure(); });
}

void TaskState::RethrowFailure() {
    failureSeen = true;
    if (failure) std::rethrow_exception(failure);
}

bool TaskState::TryComplete(std::exception_ptr error) {
    if (status != TaskStatus::Pending) return false;
    status = StatusAfter(error);
    failure = std::move(error);
    // Status and failure are set by now, so a waiter can read the outcome, and a callback added
    // through WhenCompleted meanwhile runs at once.
    for (const Callback<>& waiter : std::exchange(waiters, {})) Guarded([&] { waiter(); });
    return true;
}

void TaskState::AddWaiter(const Continuation& waiter) { waiters.emplace_back(Unowned, waiter); }

void TaskState::AddWaiter(const Callback<>& waiter) { waiters.push_back(waiter); }

std::suspend_never TaskPromiseBase::initial_suspend() {
    RunningTasks().insert(this);
    return {};
}

void TaskPromiseBase::Finish::await_suspend(std::coroutine_handle<> coroutine) const noexcept {
    // This awaiter and the promise both lie in the frame that is about to be destroyed. What is
    // needed afterwards moves to locals first, and no member may be used after destroy().
    const std::shared_ptr<TaskState> state = std::move(promise->state);
    std::exception_ptr failure = std::move(promise->failure);
    RunningTasks().erase(promise);
    coroutine.destroy();
    state->TryComplete(std::move(failure));
}

}  // namespace detail

Task<> Task<>::promise_type::get_return_object() {
    state = std::make_shared<detail::TaskState>();
    return Task(state);
}

void Task<>::Result() const {
    if (!IsCompleted()) throw InvalidOperationException("The task has not ended yet.");
    if (state) state->RethrowFailure();
}

void Task<>::WhenCompleted(const Callback<>& callback) const {
    if (IsCompleted()) {
        callback();
    } else {
        // A default task counts as completed, so `state` is not null here.
        state->AddWaiter(callback);
    }
}

Task<> Task<>::WithCancellation(const CancellationToken& token) const {
    const CompletionSource<> outcome;
    PassOnOutcome(*this, outcome, token);
    return outcome.GetTask();
}

Task<> WhenAll(List<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        const CompletionSource<> ended;
        task.WhenCompleted({Unowned, [ended] { ended.TrySetResult(); }});
        // The gate succeeds however the task ended, so a failure does not cut short the wait for
        // the rest.
        co_await ended.GetTask();
    }
    // The first failure is the first in list order, not in time: if the second task fails early
    // and the first one later, the first one's is thrown.
    for (const Task<>& task : tasks) task.Result();
}

int RunningTaskCount() { return static_cast<int>(RunningTasks().size()); }

}  // namespace engine
