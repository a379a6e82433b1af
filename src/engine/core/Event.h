#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

namespace detail {

// Copy on write. Most lists hold one listener at most, which the list keeps in its own word: the body, tagged. A record
// shared by copies of the list is made only for a second listener. Copying a list of several costs one count; a raise
// of several walks them in place and only marks them as walked, so that a change made meanwhile goes to a fresh copy
// and the walked listeners stay until the walk over them ends.
class ListenerList {
    struct Shared;

public:
    // One of several listeners as a raise reaches it: the hold on its body, and beside it what the raise reads of the
    // body, so that the walk reads the listeners' array in order and goes from each straight to its function.
    struct Listed {
        explicit Listed(SharedBody listener)
            : body(std::move(listener)), alive(body.Get()->AliveFlag()), call(body.Get()->Caller()) {}

        bool IsAlive() const { return *alive; }

        SharedBody body;
        const bool* alive;
        CallbackBody::ErasedCall call;
    };

    using Word = std::uintptr_t;
    static constexpr Word LONE = 1;
    static constexpr Word RAISED = 2;
    static constexpr Word TAGS = 3;

    // The raise of a lone listener, kept by the raise itself. While it lasts the list's word names it rather than the
    // body, so that a change of the list, or its end, leaves the list's hold on the body to the raise instead of
    // letting go of a body that is being called. It lies apart from the walk, so that what the walk keeps stays in
    // registers across the call.
    struct RaisedLone {
        CallbackBody* body;
        // The list gave its hold on the body to the raise, which lets go of it at its end and leaves the list alone.
        bool isHandedOver;
    };

    ListenerList() = default;
    ListenerList(const ListenerList& other) : word(other.word) {
        if (word) HoldAgain();
    }
    ListenerList& operator=(ListenerList other) noexcept {
        std::swap(word, other.word);
        return *this;
    }
    ~ListenerList() {
        if (word) Release();
    }

    void Add(const SharedBody& listener);
    void RemoveLast(const SharedBody& listener);
    void RemoveOwnedBy(const Object* owner);
    int CountAlive() const;

    bool IsEmpty() const { return word == 0; }
    // The lone listener whose raise is under way, when the list is raised again from within it.
    CallbackBody* RaisedBody() const { return Tag() == RAISED ? Raised().body : nullptr; }

    // Calls the list's only listener with the list marked as raised, and puts the list back afterwards. A raise of it
    // needs neither a count nor a loop, nor to remember whether it is the outermost raise: a raise within its call
    // finds the mark and calls the listener without marking again. It finds no lone listener either when the list is
    // empty or has several.
    class LoneWalk {
    public:
        [[gnu::always_inline]] LoneWalk(const ListenerList& list, RaisedLone& raised)
            : list(list), word(list.word), raised(raised) {
            if (!*this) return;
            raised = {.body = &Body(), .isHandedOver = false};
            list.word = reinterpret_cast<Word>(&raised) | RAISED;
        }
        LoneWalk(const LoneWalk&) = delete;
        LoneWalk& operator=(const LoneWalk&) = delete;
        // Written out where the raise ends, should the call throw too. The list may be gone by then, in which case
        // it handed its hold over first.
        [[gnu::always_inline]] ~LoneWalk() {
            if (!*this) return;
            if (!raised.isHandedOver) [[likely]] {
                list.word = word;
            } else {
                LetGo(&Body());
            }
        }

        explicit operator bool() const { return (word & TAGS) == LONE; }
        CallbackBody& Body() const { return *reinterpret_cast<CallbackBody*>(word - LONE); }

    private:
        const ListenerList& list;
        Word word;
        RaisedLone& raised;
    };

    // The listeners of a shared record as they were when a raise began. Walks over one record nest, as raises do, so
    // only the outermost marks it and clears the mark again. It writes a constant and reads nothing back, so that one
    // raise never waits for the memory that the last one wrote.
    class Walk {
    public:
        explicit Walk(const ListenerList& list) : shared(list.Tag() == 0 ? list.AsShared() : nullptr) {
            if (!shared) return;
            isOutermost = !shared->isWalked;
            if (isOutermost) shared->isWalked = true;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (!isOutermost) return;
            shared->isWalked = false;
            shared->EndWalk();
        }

        const Listed* begin() const { return shared ? shared->listeners.data() : nullptr; }
        const Listed* end() const { return shared ? begin() + shared->listeners.size() : nullptr; }

    private:
        Shared* shared;
        bool isOutermost = false;
    };

private:
    // Two listeners or more, possibly shared by copies of the list; while a raise walks them they are never changed or
    // freed.
    struct Shared {
        void EndWalk() {
            // The list let go of these listeners while they were walked.
            if (holders == 0) [[unlikely]]
                Free(this);
        }

        int holders = 1;
        bool isWalked = false;
        std::vector<Listed> listeners;
    };

    Word Tag() const { return word & TAGS; }
    CallbackBody* LoneBody() const { return reinterpret_cast<CallbackBody*>(word - LONE); }
    RaisedLone& Raised() const { return *reinterpret_cast<RaisedLone*>(word - RAISED); }
    Shared* AsShared() const { return reinterpret_cast<Shared*>(word); }
    static Word LoneWord(CallbackBody* body) { return reinterpret_cast<Word>(body) | LONE; }

    void HoldAgain();
    void TakeBackFromRaise();
    std::vector<Listed>& Edit();
    void KeepLoneInWord();
    void Release();
    // A hold on the body kept as the bare pointer, and letting go of one.
    static CallbackBody* Hold(CallbackBody* body);
    static void LetGo(CallbackBody* body);
    static void Free(Shared* shared);

    // Empty, a lone listener's body (LONE), the raise of it under way (RAISED), or the shared record of several.
    mutable Word word = 0;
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
        detail::ListenerList::RaisedLone raised;
        if (const detail::ListenerList::LoneWalk lone(listeners, raised); lone) [[likely]] {
            CallIfAlive(lone.Body(), args...);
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

    template <class... Values>
    [[gnu::always_inline]] static void CallIfAlive(const detail::ListenerList::Listed& listener, Values... args) {
        using Invocable = detail::Invocable<void, Args...>;
        if (listener.IsAlive())
            Invocable::CallOf(listener.call)(static_cast<Invocable&>(*listener.body.Get()), args...);
    }

    // Several listeners, or a raise within a raise. Apart from the raise, so that a raise of one listener stays small
    // enough to be written where it is called.
    template <class... Values>
    [[gnu::noinline]] static void CallEach(const detail::ListenerList& list, Values... args) {
        if (detail::CallbackBody* lone = list.RaisedBody()) {
            CallIfAlive(*lone, args...);
            return;
        }
        const detail::ListenerList::Walk walk(list);
        for (const detail::ListenerList::Listed& listener : walk) CallIfAlive(listener, args...);
    }

    detail::ListenerList listeners;
};

}  // namespace engine
