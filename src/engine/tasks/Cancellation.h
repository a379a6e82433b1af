#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace engine {

// Tells work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    // The handler runs inside Cancel, or at once when that has already happened.
    void Register(const Callback<>& handler) const;
    void Unregister(const Callback<>& handler) const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> state;
};

// Copies share one state; assign a new source to start afresh.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return token; }
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }
    void Cancel() const;

private:
    CancellationToken token;
};

}  // namespace engine
