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

    // The only listener, when the list has just one and no raise walks it. A raise of it needs neither a count nor
    // a loop, nor to remember whether it is the outermost walk.
    CallbackBody* Solo() const { return shared && !shared->isWalked ? shared->solo : nullptr; }
    bool IsEmpty() const { return begin() == end(); }

    // Marks the list while its only listener is called, as the outermost walk would.
    class SoloWalk {
    public:
        explicit SoloWalk(const ListenerList& list) : shared(list.shared) { shared->isWalked = true; }
        SoloWalk(const SoloWalk&) = delete;
        SoloWalk& operator=(const SoloWalk&) = delete;
        // Written out where the walk ends, should the call throw too, so that the raise keeps the list in a register.
        [[gnu::always_inline]] ~SoloWalk() { shared->EndWalk(); }

    private:
        Shared* shared;
    };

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
            if (isOutermost) shared->EndWalk();
        }

        const SharedBody* begin() const { return shared ? shared->listeners.data() : nullptr; }
        const SharedBody* end() const { return shared ? begin() + shared->listeners.size() : nullptr; }

    private:
        Shared* shared;
        bool isOutermost = false;
    };

private:
    struct Shared {
        void EndWalk() {
            isWalked = false;
            // The list let go of these listeners while they were walked.
            if (holders == 0) [[unlikely]]
                Free(this);
        }

        int holders = 1;
        // While a raise walks these listeners they are never changed or freed.
        bool isWalked = false;
        // The body of the only listener, none when there are several or none; set whenever the listeners change.
        CallbackBody* solo = nullptr;
        std::vector<SharedBody> listeners;
    };

    std::vector<SharedBody>& Edit();
    void NoteSolo();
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

    // Most events have one listener at most. Its raise is written where it is called and reaches the listener without
    // a count or a loop, so that it costs little more than the call.
    [[gnu::always_inline]] void operator()(Args... args) const {
        if (detail::CallbackBody* solo = listeners.Solo()) [[likely]] {
            const detail::ListenerList::SoloWalk walk(listeners);
            CallIfAlive(*solo, args...);
        } else if (!listeners.IsEmpty()) {
            CallEach<Passed<Args>...>(listeners, args...);
        }
    }

private:
    // Small values are handed on in registers, so that the raise of one listener never stores them.
    template <class Value>
    using Passed = std::conditional_t<std::is_trivially_copyable_v<Value> && sizeof(Value) <= 16, Value, const Value&>;

    // The list holds no empty listener, so each is only asked whether its owner lives.
    static void CallIfAlive(detail::CallbackBody& listener, const Args&... args) {
        if (listener.IsAlive()) static_cast<detail::Invocable<void, Args...>&>(listener).Invoke(args...);
    }

    // Several listeners, or a raise within a raise. Apart from the raise, so that a raise of one listener stays small
    // enough to be written where it is called.
    template <class... Values>
    [[gnu::noinline]] static void CallEach(const detail::ListenerList& list, Values... args) {
        const detail::ListenerList::Walk walk(list);
        for (const detail::SharedBody& listener : walk) CallIfAlive(*listener.Get(), args...);
    }

    detail::ListenerList listeners;
};

}  // namespace engine
