#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/ListenersAdded.h"

namespace engine::detail {

std::atomic<std::uint64_t> listenersAdded = 0;

void ListenerList::Add(const SharedBody& listener) {
    if (!listener.IsAlive()) return;
    listenersAdded.fetch_add(1, std::memory_order_relaxed);
    TakeBackFromRaise();
    if (word == 0) {
        word = LoneWord(Hold(listener.Get()));
        return;
    }
    if (Tag() == LONE) {
        // Owners need not unsubscribe, so a gone owner's listener makes room rather than a record for two.
        SharedBody lone = SharedBody::Adopt(LoneBody());
        if (!lone.IsAlive()) {
            word = LoneWord(Hold(listener.Get()));
            return;
        }
        auto* shared = new Shared;
        shared->listeners.reserve(2);
        shared->listeners.emplace_back(std::move(lone));
        shared->listeners.emplace_back(listener);
        word = reinterpret_cast<Word>(shared);
        return;
    }
    std::vector<Listed>& listeners = Edit();
    // Their leftovers are swept out whenever the list would have to grow.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const Listed& old) { return !old.IsAlive(); });
        listeners.reserve(2 * listeners.size());
    }
    listeners.emplace_back(listener);
    KeepLoneInWord();
}

void ListenerList::RemoveLast(const SharedBody& listener) {
    if (word == 0 || !listener.Get()) return;
    TakeBackFromRaise();
    if (Tag() == LONE) {
        if (LoneBody()->IsSameAs(*listener.Get())) Release();
        return;
    }
    std::vector<Listed>& listeners = Edit();
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const Listed& listed) { return listed.body == listener; });
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    KeepLoneInWord();
}

void ListenerList::RemoveOwnedBy(const Object* owner) {
    if (word == 0) return;
    TakeBackFromRaise();
    if (Tag() == LONE) {
        if (LoneBody()->IsOwnedBy(owner)) Release();
        return;
    }
    std::erase_if(Edit(), [owner](const Listed& listener) { return listener.body.Get()->IsOwnedBy(owner); });
    KeepLoneInWord();
}

int ListenerList::CountAlive() const {
    switch (Tag()) {
        case LONE: return LoneBody()->IsAlive() ? 1 : 0;
        case RAISED: return Raised().body->IsAlive() ? 1 : 0;
        default:
            if (word == 0) return 0;
            const std::vector<Listed>& listeners = AsShared()->listeners;
            return static_cast<int>(std::ranges::count_if(listeners, &Listed::IsAlive));
    }
}

void ListenerList::HoldAgain() {
    switch (Tag()) {
        case LONE: Hold(LoneBody()); return;
        case RAISED:
            // A copy made while the listener runs holds it as a lone listener of its own.
            word = LoneWord(Hold(Raised().body));
            return;
        default: ++AsShared()->holders;
    }
}

// A change while the lone listener is raised: the raise keeps the list's hold, and the list takes a hold of its own.
void ListenerList::TakeBackFromRaise() {
    if (Tag() != RAISED) return;
    RaisedLone& raised = Raised();
    raised.isHandedOver = true;
    word = LoneWord(Hold(raised.body));
}

std::vector<ListenerList::Listed>& ListenerList::Edit() {
    Shared* shared = AsShared();
    if (shared->holders > 1 || shared->isWalked) {
        // Another list still holds the old listeners, or a walk under way does; that walk frees them at its end.
        --shared->holders;
        shared = new Shared{.listeners = shared->listeners};
        word = reinterpret_cast<Word>(shared);
    }
    return shared->listeners;
}

// After a change of a record that this list alone holds and no walk is under way over.
void ListenerList::KeepLoneInWord() {
    Shared* shared = AsShared();
    if (shared->listeners.size() > 1) return;
    word = shared->listeners.empty() ? 0 : LoneWord(std::move(shared->listeners.front().body).Release());
    delete shared;
}

void ListenerList::Release() {
    if (word == 0) return;
    switch (Tag()) {
        case LONE: LetGo(LoneBody()); break;
        case RAISED: Raised().isHandedOver = true; break;
        default:
            if (Shared* shared = AsShared(); --shared->holders == 0 && !shared->isWalked) Free(shared);
    }
    word = 0;
}

CallbackBody* ListenerList::Hold(CallbackBody* body) { return SharedBody(body).Release(); }

void ListenerList::LetGo(CallbackBody* body) { const SharedBody last = SharedBody::Adopt(body); }

void ListenerList::Free(Shared* shared) { delete shared; }

}  // namespace engine::detail
