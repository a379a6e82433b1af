#pragma once

#include <exception>
#include <optional>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/List.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace detail {

// The outcome of a task, shared by its producer and all who wait for it.
class TaskState {
public:
    // Logs a failure that nobody has looked at.
    virtual ~TaskState();

    TaskStatus Status() const { return status; }
    void RethrowFailure();

    // Ends a pending task, well if `error` is null, and runs its waiters. False when it had ended before.
    bool TryComplete(std::exception_ptr error = nullptr);
    void AddWaiter(const Continuation& waiter);
    void AddWaiter(const Callback<>& waiter);

private:
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr failure;
    bool failureSeen = false;
    std::vector<Callback<>> waiters;
};

template <class T>
struct TaskResult final : TaskState {
    std::optional<T> value;
};

template <class T>
using TaskStateOf = std::conditional_t<std::is_void_v<T>, TaskState, TaskResult<T>>;

class TaskPromiseBase : public CoroutinePromise {
public:
    using CoroutinePromise::CoroutinePromise;

    // Waiters go on only after the coroutine's locals are gone, so its scope guards have run by then.
    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
        TaskPromiseBase* promise;
    };

    std::suspend_never initial_suspend();
    Finish final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { failure = std::current_exception(); }

protected:
    std::shared_ptr<TaskState> state;

private:
    std::exception_ptr failure;
};

}  // namespace detail

// Work that ends later. A task coroutine starts at once, resumes on the main thread and holds the object whose member
// it is. Dropping the Task lets it run on; a failure that nobody awaits is logged, a cancellation is not.
// Take parameters by value, and never make a capturing lambda a coroutine: its captures die at the first wait.
template <>
class Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase {
        using TaskPromiseBase::TaskPromiseBase;
        Task get_return_object();
        void return_void() {}
    };

    // No work at all; it counts as succeeded.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState> state) : state(std::move(state)) {}

    // False for a default task, such as a field to which nothing was assigned yet.
    bool IsValid() const { return state != nullptr; }
    TaskStatus Status() const { return state ? state->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    // Throws what the task failed with, or InvalidOperationException while it is pending.
    void Result() const;

    // Calls back when the task has ended in any way; at once if it already has.
    void WhenCompleted(const Callback<>& callback) const;
    // A task that ends with this one, or as cancelled when the token is. This one runs on regardless.
    Task WithCancellation(const CancellationToken& token) const;

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(const detail::Continuation& waiter) const { state->AddWaiter(waiter); }
    void await_resume() const { Result(); }

protected:
    std::shared_ptr<detail::TaskState> state;
};

template <class T>
class Task : public Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase {
        using TaskPromiseBase::TaskPromiseBase;
        Task get_return_object() {
            state = std::make_shared<detail::TaskResult<T>>();
            return Task(state);
        }
        void return_value(T value) { static_cast<detail::TaskResult<T>&>(*state).value = std::move(value); }
    };

    using Task<void>::Task;

    // A default task gives T's default.
    T Result() const {
        Task<void>::Result();
        return state ? *static_cast<detail::TaskResult<T>&>(*state).value : T{};
    }
    Task WithCancellation(const CancellationToken& token) const {
        return ResultAfter(Task<void>::WithCancellation(token), *this);
    }

    T await_resume() const { return Result(); }

private:
    static Task ResultAfter(Task<void> gate, Task task) {
        co_await gate;
        co_return task.Result();
    }
};

// A task that is ended by hand. Copies share it. Its waiters go on inside the call that ends it.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    // Each returns false, and changes nothing, when the task has ended before.
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return Complete(nullptr);
    }
    template <class Value = T>
    bool TrySetResult(Value&& value) const {
        if (state->Status() == TaskStatus::Pending) state->value = std::forward<Value>(value);
        return Complete(nullptr);
    }
    bool TrySetException(std::exception_ptr error) const { return Complete(std::move(error)); }
    bool TrySetCanceled() const { return Complete(std::make_exception_ptr(OperationCanceledException())); }

private:
    bool Complete(std::exception_ptr error) const {
        const auto held = state;  // a waiter may replace this source
        return held->TryComplete(std::move(error));
    }

    std::shared_ptr<detail::TaskStateOf<T>> state = std::make_shared<detail::TaskStateOf<T>>();
};

// Ends when all have ended, and then fails with the first failure among them.
Task<> WhenAll(List<Task<>> tasks);

// How many task coroutines have started and not yet ended.
int RunningTaskCount();

}  // namespace engine
