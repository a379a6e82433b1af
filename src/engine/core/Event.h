#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Callback.h"

namespace engine {

namespace detail {

// The listeners of one list, in the order they were added. Most lists hold one listener, which is kept in place
// rather than in a buffer of its own; when a second joins, both move to a buffer.
class ListenerSlots {
public:
    ListenerSlots() = default;
    ListenerSlots(const ListenerSlots& other);
    ListenerSlots& operator=(const ListenerSlots&) = delete;
    ~ListenerSlots() { FreeBuffer(); }

    const SharedBody* data() const { return slots; }
    std::size_t size() const { return count; }
    bool IsFull() const { return count == room; }
    const SharedBody& front() const { return slots[0]; }

    void PushBack(const SharedBody& listener);
    void Reserve(std::size_t wanted);
    // Removes the last listener equal to this one, if any.
    void RemoveLast(const SharedBody& listener);
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < count; ++index) {
            if (!predicate(slots[index])) MoveSlot(index, kept++);
        }
        Shorten(kept);
    }

private:
    void MoveSlot(std::size_t from, std::size_t to);
    void Shorten(std::size_t newCount);
    void FreeBuffer();

    SharedBody only;
    SharedBody* slots = &only;
    std::uint32_t count = 0;
    std::uint32_t room = 1;
};

// Copy on write: a copy of the list costs one count. A raise walks the listeners in place and only marks them as
// walked, so a change made while a walk is under way goes to a fresh copy, and the walked listeners stay until the
// walk over them ends.
class ListenerList {
    struct Shared;
    // What a raise of the only listener reads, side by side so that it needs nothing of the listener's body but the
    // call: the body, its owner's flag and its entry.
    struct Lone {
        CallbackBody* body = nullptr;
        const bool* alive = nullptr;
        CallbackBody::Entry entry = nullptr;
    };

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

    bool IsEmpty() const { return begin() == end(); }

    // Takes the list's only listener out of reach while it is called, which marks the list as walked, and puts it back
    // afterwards. A raise of it needs neither a count nor a loop, nor to remember whether it is the outermost walk:
    // a raise within its call finds no lone listener and walks the list as a nested walk does. It finds none either
    // when the list is empty or has several.
    class LoneWalk {
    public:
        [[gnu::always_inline]] explicit LoneWalk(const ListenerList& list) : shared(list.shared) {
            if (!shared) return;
            lone = shared->lone;
            if (lone.body) shared->lone.body = nullptr;
        }
        LoneWalk(const LoneWalk&) = delete;
        LoneWalk& operator=(const LoneWalk&) = delete;
        // Written out where the walk ends, should the call throw too, so that the raise keeps the list in a register.
        [[gnu::always_inline]] ~LoneWalk() {
            if (!lone.body) return;
            shared->lone.body = lone.body;
            shared->EndWalk();
        }

        explicit operator bool() const { return lone.body != nullptr; }
        bool IsAlive() const { return *lone.alive; }
        CallbackBody& Body() const { return *lone.body; }
        CallbackBody::Entry Entry() const { return lone.entry; }

    private:
        Shared* shared;
        Lone lone{};
    };

    // The listeners as they were when a raise began. Walks over one list nest, as raises do, so only the outermost
    // marks the list and clears the mark again. It writes a constant and reads nothing back, so that one raise never
    // waits for the memory that the last one wrote.
    class Walk {
    public:
        explicit Walk(const ListenerList& list) : shared(list.shared) {
            if (!shared) return;
            isOutermost = !shared->IsWalked();
            if (isOutermost) shared->isWalked = true;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (!isOutermost) return;
            shared->isWalked = false;
            shared->EndWalk();
        }

        const SharedBody* begin() const { return shared ? shared->listeners.data() : nullptr; }
        const SharedBody* end() const { return shared ? begin() + shared->listeners.size() : nullptr; }

    private:
        Shared* shared;
        bool isOutermost = false;
    };

private:
    struct Shared {
        // While a raise walks these listeners they are never changed or freed. A walk of several marks them; that of
        // the only one takes it out of its place.
        bool IsWalked() const { return isWalked || (!lone.body && listeners.size() == 1); }

        void EndWalk() {
            // The list let go of these listeners while they were walked.
            if (holders == 0) [[unlikely]]
                Free(this);
        }

        int holders = 1;
        bool isWalked = false;
        // The only listener, none when there are several or none; set whenever the listeners change.
        Lone lone;
        ListenerSlots listeners;
    };

    ListenerSlots& Edit();
    void NoteLone();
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
        if (const detail::ListenerList::LoneWalk lone(listeners); lone) [[likely]] {
            if (lone.IsAlive()) Invoke(lone.Entry(), lone.Body(), args...);
        } else if (!listeners.IsEmpty()) {
            CallEach<Passed<Args>...>(listeners, args...);
        }
    }

private:
    // Small values are handed on in registers, so that the raise of one listener never stores them.
    template <class Value>
    using Passed = std::conditional_t<std::is_trivially_copyable_v<Value> && sizeof(Value) <= 16, Value, const Value&>;

    static void Invoke(detail::CallbackBody::Entry entry, detail::CallbackBody& listener, const Args&... args) {
        detail::Invocable<void, Args...>::Invoke(entry, listener, args...);
    }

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
