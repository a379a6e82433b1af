#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// An event whose listeners cannot keep one another from being called: what one of them throws is logged.
template <class... Args>
class GuardedEvent {
public:
    using Listener = Callback<void(Args...)>;

    void Add(const Listener& listener) { listeners.Add(listener); }
    void Remove(const Listener& listener) { listeners.Remove(listener); }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }
    template <class Owner, class Function>
    void Remove(const Owner& owner, Function function) {
        Remove(Listener(owner, function));
    }

    void operator()(Args... args) {
        listeners.RemoveAll([](const Listener& listener) { return !listener; });
        for (const Listener& listener : listeners.Snapshot()) Guarded([&] { listener(args...); });
    }

private:
    List<Listener> listeners;
};

}  // namespace MirelightTechnology
