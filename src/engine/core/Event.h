#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace engine {

namespace detail {

// Copy on write: a copy costs one count, and is the snapshot that a raise walks.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList& other) : shared(other.shared) {
        if (shared) ++shared->holders;
    }
    ListenerList& operator=(ListenerList other) noexcept {
        std::swap(shared, other.shared);
        return *this;
    }
    ~ListenerList() {
        if (shared && --shared->holders == 0) Free();
    }

    void Add(const SharedBody& listener);
    void RemoveLast(const SharedBody& listener);
    void RemoveOwnedBy(const Object* owner);
    int CountAlive() const;

    const SharedBody* begin() const { return shared ? shared->listeners.data() : nullptr; }
    const SharedBody* end() const { return shared ? begin() + shared->listeners.size() : nullptr; }

private:
    struct Shared {
        int holders = 1;
        std::vector<SharedBody> listeners;
    };

    std::vector<SharedBody>& Edit();
    void Free();

    Shared* shared = nullptr;
};

}  // namespace detail

// Calls its listeners in the order they were added. A raise works on a snapshot: a listener added meanwhile is not
// called, one removed meanwhile still is, and one whose owner is gone is skipped.
//
//     shelf->OnJarTaken.Add(this, &Cellar::CountJars);
//     shelf->OnJarTaken.Remove(this, &Cellar::CountJars);
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    // A listener added twice is called twice. An empty one is ignored.
    void Add(const Listener& listener) { listeners.Add(listener.body); }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    // Removes the last equal listener, if there is one. A closure is removed by the Listener it was added as.
    void Remove(const Listener& listener) { listeners.RemoveLast(listener.body); }
    template <class Owner, class Function>
        requires(!std::is_class_v<Function>)
    void Remove(const Owner& owner, Function function) {
        Remove(Listener(owner, function));
    }

    void RemoveAll(const Ref<Object>& owner) { listeners.RemoveOwnedBy(owner.AsObject()); }
    void Clear() { listeners = {}; }

    int ListenerCount() const { return listeners.CountAlive(); }
    bool HasListeners() const { return ListenerCount() > 0; }

    // The list holds no empty listener, so each is only asked whether its owner lives.
    void operator()(Args... args) const {
        const detail::ListenerList snapshot = listeners;
        for (const detail::SharedBody& listener : snapshot) {
            if (listener.Get()->IsAlive())
                static_cast<detail::Invocable<void, Args...>*>(listener.Get())->Invoke(args...);
        }
    }

private:
    detail::ListenerList listeners;
};

}  // namespace engine
