#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace engine {

namespace detail {

// Copy on write: a copy of the list costs one count. A raise walks the listeners in place and only marks them as
// walked, so a change made while a walk is under way goes to a fresh copy, and the walked listeners stay until the
// walk over them ends.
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

    // The listeners as they were when a raise began. Walks over one list nest, as raises do, so only the outermost
    // marks the list and clears the mark again. It writes a constant and reads nothing back, so that one raise never
    // waits for the memory that the last one wrote.
    class Walk {
    public:
        explicit Walk(const ListenerList& list) : shared(list.shared) {
            if (!shared) return;
            isOutermost = !shared->isWalked;
            shared->isWalked = true;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (!isOutermost) return;
            shared->isWalked = false;
            // The list let go of these listeners while they were walked.
            if (shared->holders == 0) [[unlikely]]
                Free(shared);
        }

        const SharedBody* begin() const { return shared ? shared->listeners.data() : nullptr; }
        const SharedBody* end() const { return shared ? begin() + shared->listeners.size() : nullptr; }
        size_t Count() const { return shared ? shared->listeners.size() : 0; }

    private:
        Shared* shared;
        bool isOutermost = false;
    };

private:
    struct Shared {
        int holders = 1;
        // While a raise walks these listeners they are never changed or freed.
        bool isWalked = false;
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
//     shelf->OnJarTaken.Add(this, Method<&Cellar::CountJars>);   // one call less for each raise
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
        requires(!std::is_class_v<Function> || IsMethodTag<Function>)
    void Remove(const Owner& owner, Function function) {
        Remove(Listener(owner, function));
    }

    void RemoveAll(const Ref<Object>& owner) { listeners.RemoveOwnedBy(owner.AsObject()); }
    void Clear() { listeners = {}; }

    int ListenerCount() const { return listeners.CountAlive(); }
    bool HasListeners() const { return ListenerCount() > 0; }

    // Most events have one listener at most, which is called without a loop around it, so that a raise of one costs
    // little more than the call.
    void operator()(Args... args) const {
        const detail::ListenerList::Walk walk(listeners);
        if (walk.Count() == 1) {
            CallIfAlive(*walk.begin(), args...);
        } else if (walk.Count() > 1) {
            CallEach(walk, args...);
        }
    }

private:
    // The list holds no empty listener, so each is only asked whether its owner lives.
    static void CallIfAlive(const detail::SharedBody& listener, const Args&... args) {
        if (listener.Get()->IsAlive()) static_cast<detail::Invocable<void, Args...>*>(listener.Get())->Invoke(args...);
    }

    // Apart from the raise, so that a raise of one listener stays small enough to be written where it is called.
    [[gnu::noinline]] static void CallEach(const detail::ListenerList::Walk& walk, const Args&... args) {
        for (const detail::SharedBody& listener : walk) CallIfAlive(listener, args...);
    }

    detail::ListenerList listeners;
};

}  // namespace engine
