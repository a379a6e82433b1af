/*
 * A source and its tokens share one State, so a cancel through any copy of the source reaches them
 * all and runs each registered handler inside that call.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/core/Exception.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"

namespace engine {

struct CancellationToken::State {
    bool cancelled = false;
    List<Callback<>> handlers;
};

bool CancellationToken::IsCancellationRequested() const { return state && state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

void CancellationToken::Register(const Callback<>& handler) const {
    if (IsCancellationRequested()) {
        handler();
    } else if (state) {
        state->handlers.Add(handler);
    }
}

void CancellationToken::Unregister(const Callback<>& handler) const {
    if (state) state->handlers.Remove(handler);
}

CancellationSource::CancellationSource() { token.state = std::make_shared<CancellationToken::State>(); }

void CancellationSource::Cancel() const {
    token.state->cancelled = true;
    // The handlers are taken out first, so the loop is undisturbed when one of them registers or
    // unregisters. Unregistering a handler at this point no longer keeps it from running.
    for (const Callback<>& handler : std::exchange(token.state->handlers, {})) Guarded([&] { handler(); });
}

}  // namespace engine
