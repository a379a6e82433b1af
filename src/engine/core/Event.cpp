#include "engine/core/Event.h"

#include <algorithm>

namespace engine::detail {

void ListenerList::Add(const SharedBody& listener) {
    if (!listener.IsAlive()) return;
    std::vector<SharedBody>& listeners = Edit();
    // Owners need not unsubscribe, so their leftovers are swept out whenever the list would have to grow.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const SharedBody& old) { return !old.IsAlive(); });
        listeners.reserve(2 * listeners.size());
    }
    listeners.push_back(listener);
    NoteLone();
}

void ListenerList::RemoveLast(const SharedBody& listener) {
    if (!shared || !listener.Get()) return;
    std::vector<SharedBody>& listeners = Edit();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
    NoteLone();
}

void ListenerList::RemoveOwnedBy(const Object* owner) {
    if (!shared) return;
    std::erase_if(Edit(), [owner](const SharedBody& listener) { return listener.Get()->IsOwnedBy(owner); });
    NoteLone();
}

int ListenerList::CountAlive() const {
    return static_cast<int>(std::count_if(begin(), end(), [](const SharedBody& entry) { return entry.IsAlive(); }));
}

std::vector<SharedBody>& ListenerList::Edit() {
    if (!shared) {
        shared = new Shared;
    } else if (shared->holders > 1 || shared->IsWalked()) {
        // Another list still holds the old listeners, or a walk under way does; that walk frees them at its end.
        --shared->holders;
        shared = new Shared{.listeners = shared->listeners};
    }
    return shared->listeners;
}

void ListenerList::NoteLone() {
    if (shared->listeners.size() != 1) {
        shared->lone = {};
        return;
    }
    CallbackBody* body = shared->listeners.front().Get();
    shared->lone = {.body = body, .alive = body->AliveFlag(), .entry = body->GetEntry()};
}

void ListenerList::Release() {
    if (shared && --shared->holders == 0 && !shared->IsWalked()) Free(shared);
    shared = nullptr;
}

void ListenerList::Free(Shared* shared) { delete shared; }

}  // namespace engine::detail
