#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/ListenersAdded.h"

namespace engine::detail {

std::atomic<std::uint64_t> listenersAdded = 0;

void ListenerList::Add(const SharedBody& listener) {
    if (!listener.IsAlive()) return;
    listenersAdded.fetch_add(1, std::memory_order_relaxed);
    if (word == 0) {
        word = LoneWord(Hold(listener.Get()));
        return;
    }
    if (IsLone()) {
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
    if (IsLone()) {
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
    if (IsLone()) {
        if (LoneBody()->IsOwnedBy(owner)) Release();
        return;
    }
    std::erase_if(Edit(), [owner](const Listed& listener) { return listener.body.Get()->IsOwnedBy(owner); });
    KeepLoneInWord();
}

int ListenerList::CountAlive() const {
    if (word == 0) return 0;
    if (IsLone()) return LoneBody()->IsAlive() ? 1 : 0;
    return static_cast<int>(std::ranges::count_if(AsShared()->listeners, &Listed::IsAlive));
}

void ListenerList::HoldAgain() {
    if (IsLone()) {
        Hold(LoneBody());
    } else {
        ++AsShared()->holders;
    }
}

std::vector<ListenerList::Listed>& ListenerList::Edit() {
    Shared* shared = AsShared();
    if (shared->holders > 1) {
        // Another list still holds the old listeners, or a walk under way does; the last of them frees them.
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
    if (IsLone()) {
        LetGo(LoneBody());
    } else if (Shared* shared = AsShared(); --shared->holders == 0) {
        Free(shared);
    }
    word = 0;
}

CallbackBody* ListenerList::Hold(CallbackBody* body) { return SharedBody(body).Release(); }

void ListenerList::LetGo(CallbackBody* body) { const SharedBody last = SharedBody::Adopt(body); }

void ListenerList::Free(Shared* shared) { delete shared; }

}  // namespace engine::detail
