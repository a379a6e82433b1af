#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine::detail {

// One started routine, with all the routines nested in it. Tasks cannot be stopped and have none.
struct Strand {
    std::coroutine_handle<> root;
    bool ended = false;
};

// What the promises of tasks and routines have in common.
struct CoroutinePromise {
    CoroutinePromise() = default;
    // A member coroutine gets its object as the first argument, and holds it while it runs.
    template <class First, class... Rest>
    explicit CoroutinePromise(First& first, Rest&...) {
        if constexpr (std::is_class_v<First> && std::is_convertible_v<First*, const Object*>) owner = &first;
    }

    Ref<Object> owner;
    std::shared_ptr<Strand> strand;
};

// A suspended coroutine. Resuming it does nothing once its routine has been stopped.
class Continuation {
public:
    template <class Promise>
    Continuation(std::coroutine_handle<Promise> coroutine) : coroutine(coroutine), strand(coroutine.promise().strand) {}

    bool IsAbandoned() const { return strand && strand->ended; }
    void operator()() const {
        if (!IsAbandoned()) coroutine.resume();
    }

private:
    std::coroutine_handle<> coroutine;
    std::shared_ptr<Strand> strand;
};

}  // namespace engine::detail
