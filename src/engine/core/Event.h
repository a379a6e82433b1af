#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace engine {

namespace detail {

// Copy on write: a copy of the list costs one count. A raise walks the listeners in place and only marks the list as
// walked, so a change made while a walk is under way goes to a fresh copy, and the walked listeners stay until the
// last walk over them ends.
class ListenerList {
    struct Shared;

public:
    ListenerList() = default;
    ListenerList(const ListenerList& other) : shared(other.shared) {
        if (shared) ++shared->holders;
    }
    ListenerList& operator=(ListenerList other) noexcept {
        std::swap(shared, other.shared);
        return *this;
    }
    ~ListenerList() { Release(); }

    void Add(const SharedBody& listener);
    void RemoveLast(const SharedBody& listener);
    void RemoveOwnedBy(const Object* owner);
    int CountAlive() const;

    const SharedBody* begin() const { return shared ? shared->listeners.data() : nullptr; }
    const SharedBody* end() const { return shared ? begin() + shared->listeners.size() : nullptr; }

    // The listeners as they were when a raise began. The walk keeps its depth and puts it back when it ends, rather
    // than counting itself in and out as a holder: a raise then writes the list once and reads nothing back.
    class Walk {
    public:
        explicit Walk(const ListenerList& list) : shared(list.shared) {
            if (!shared) return;
            outerDepth = shared->walkDepth;
            shared->walkDepth = outerDepth + 1;
            first = shared->listeners.data();
            last = first + shared->listeners.size();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (!shared) return;
            shared->walkDepth = outerDepth;
            // The list let go of these listeners while they were walked; the outermost walk frees them.
            if (outerDepth == 0 && shared->holders == 0) [[unlikely]]
                Free(shared);
        }

        const SharedBody* begin() const { return first; }
        const SharedBody* end() const { return last; }

    private:
        Shared* shared;
        int outerDepth = 0;
        const SharedBody* first = nullptr;
        const SharedBody* last = nullptr;
    };

private:
    struct Shared {
        int holders = 1;
        // How many raises walk these listeners now; while any does, they are never changed or freed.
        int walkDepth = 0;
        std::vector<SharedBody> listeners;
    };

    std::vector<SharedBody>& Edit();
    void Release();
    static void Free(Shared* shared);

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
        const detail::ListenerList::Walk walk(listeners);
        for (const detail::SharedBody& listener : walk) {
            if (listener.Get()->IsAlive())
                static_cast<detail::Invocable<void, Args...>*>(listener.Get())->Invoke(args...);
        }
    }

private:
    detail::ListenerList listeners;
};

}  // namespace engine
