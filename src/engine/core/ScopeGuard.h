#pragma once

#include <utility>

namespace engine {

// Runs an action when the scope is left, by whatever way. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (armed) action();
    }

    void Dismiss() { armed = false; }

private:
    Action action;
    bool armed = true;
};

}  // namespace engine
