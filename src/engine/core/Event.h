#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

namespace detail {

// Copy on write. Most lists hold one listener at most, which the list keeps in its own word: the body, tagged. A record
// shared by copies of the list is made only for a second listener. Copying a list of several costs one count, and so
// does a raise of several, which walks them in place: a change made meanwhile goes to a fresh copy, and the walked
// listeners stay until the walk over them ends.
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

    bool IsLone() const { return (word & LONE) != 0; }

    // The only listener of a list that holds one (`IsLone`). A raise calls it without a hold on it, so that the raise
    // writes nothing: the body of a closure keeps itself while it runs, and that of a method or function is not read
    // again once it is called.
    CallbackBody& LoneListener() const { return *LoneBody(); }

    // The listeners of a shared record as they were when a raise began, for a list that holds several (neither empty
    // nor `IsLone`). The walk holds the record as a copy of the list would, so that a change made meanwhile goes to a
    // fresh copy, and the walk's end frees the record if the list let go of it meanwhile. Walks over one record nest,
    // as raises do, each with a hold of its own.
    class Walk {
    public:
        [[gnu::always_inline]] explicit Walk(const ListenerList& list) : shared(list.AsShared()) { ++shared->holders; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        [[gnu::always_inline]] ~Walk() {
            if (--shared->holders == 0) [[unlikely]]
                Free(shared);
        }

        const Listed* begin() const { return shared->listeners.data(); }
        const Listed* end() const { return begin() + shared->listeners.size(); }

    private:
        Shared* shared;
    };

private:
    // Two listeners or more, possibly shared by copies of the list and by raises under way; while a raise walks them
    // they are never changed or freed.
    struct Shared {
        int holders = 1;
        std::vector<Listed> listeners;
    };

    CallbackBody* LoneBody() const { return reinterpret_cast<CallbackBody*>(word - LONE); }
    Shared* AsShared() const { return reinterpret_cast<Shared*>(word); }
    static Word LoneWord(CallbackBody* body) { return reinterpret_cast<Word>(body) | LONE; }

    void HoldAgain();
    std::vector<Listed>& Edit();
    void KeepLoneInWord();
    void Release();
    // A hold on the body kept as the bare pointer, and letting go of one.
    static CallbackBody* Hold(CallbackBody* body);
    static void LetGo(CallbackBody* body);
    static void Free(Shared* shared);

    // Empty, a lone listener's body (LONE), or the shared record of several.
    Word word = 0;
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

    // Most events have one listener at most, and the raise of one reaches it without a count or a loop. The walk over
    // several is written here too, as a call of its own would save and restore the registers of its loop at every
    // raise, where the caller has mostly done so already. A raise of several spends most of its time jumping into each
    // listener and back, and the loop's own jump back came on top of those for every listener: taking two listeners a
    // turn saves every other one.
    [[gnu::always_inline]] void operator()(Args... args) const {
        if (listeners.IsLone()) [[likely]] {
            CallIfAlive(listeners.LoneListener(), args...);
        } else if (!listeners.IsEmpty()) [[unlikely]] {
            const detail::ListenerList::Walk walk(listeners);
#pragma clang loop unroll_count(2)
            for (const detail::ListenerList::Listed& listener : walk) CallIfAlive(listener, args...);
        }
    }

private:
    // The list holds no empty listener, so each is only asked whether its owner lives.
    static void CallIfAlive(detail::CallbackBody& listener, const Args&... args) {
        if (listener.IsAlive()) static_cast<detail::Invocable<void, Args...>&>(listener).Invoke(args...);
    }

    [[gnu::always_inline]] static void CallIfAlive(const detail::ListenerList::Listed& listener, const Args&... args) {
        using Invocable = detail::Invocable<void, Args...>;
        if (listener.IsAlive()) [[likely]]
            Invocable::CallOf(listener.call)(static_cast<Invocable&>(*listener.body.Get()), args...);
    }

    detail::ListenerList listeners;
};

}  // namespace engine
