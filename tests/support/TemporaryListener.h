#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace engine {

// Listens to a lasting event, such as a static one, for as long as it lives. A listener that captures a test's locals
// must not outlive them, or the next test that raises the event writes into a stack that is gone.
//
//     const TemporaryListener noteQuitting(Application::OnQuitting, [&] { ++quits; });
template <class... Args>
class TemporaryListener {
public:
    template <class Function>
    TemporaryListener(Event<Args...>& event, Function function) : event(event), listener(Unowned, std::move(function)) {
        event.Add(listener);
    }
    TemporaryListener(const TemporaryListener&) = delete;
    TemporaryListener& operator=(const TemporaryListener&) = delete;
    ~TemporaryListener() { event.Remove(listener); }

private:
    Event<Args...>& event;
    typename Event<Args...>::Listener listener;
};

}  // namespace engine
