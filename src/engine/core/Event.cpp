#include "engine/core/Event.h"

#include <algorithm>

namespace engine::detail {

ListenerSlots::ListenerSlots(const ListenerSlots& other) {
    if (other.count > 1) Reserve(other.count);
    for (std::size_t index = 0; index < other.count; ++index) slots[index] = other.slots[index];
    count = other.count;
}

void ListenerSlots::PushBack(const SharedBody& listener) {
    if (IsFull()) Reserve(2 * room);
    slots[count++] = listener;
}

void ListenerSlots::Reserve(std::size_t wanted) {
    if (wanted <= room) return;
    auto* buffer = new SharedBody[wanted];
    for (std::size_t index = 0; index < count; ++index) buffer[index] = std::move(slots[index]);
    FreeBuffer();
    slots = buffer;
    room = static_cast<std::uint32_t>(wanted);
}

void ListenerSlots::RemoveLast(const SharedBody& listener) {
    for (std::size_t index = count; index-- > 0;) {
        if (!(slots[index] == listener)) continue;
        for (std::size_t later = index + 1; later < count; ++later) MoveSlot(later, later - 1);
        Shorten(count - 1);
        return;
    }
}

void ListenerSlots::MoveSlot(std::size_t from, std::size_t to) {
    if (from != to) slots[to] = std::move(slots[from]);
}

// Lets go of the listeners past the new end.
void ListenerSlots::Shorten(std::size_t newCount) {
    for (std::size_t index = newCount; index < count; ++index) slots[index] = SharedBody();
    count = static_cast<std::uint32_t>(newCount);
}

void ListenerSlots::FreeBuffer() {
    if (slots != &only) delete[] slots;
}

void ListenerList::Add(const SharedBody& listener) {
    if (!listener.IsAlive()) return;
    ListenerSlots& listeners = Edit();
    // Owners need not unsubscribe, so their leftovers are swept out whenever the list would have to grow.
    if (listeners.IsFull()) {
        listeners.RemoveIf([](const SharedBody& old) { return !old.IsAlive(); });
        listeners.Reserve(2 * listeners.size());
    }
    listeners.PushBack(listener);
    NoteLone();
}

void ListenerList::RemoveLast(const SharedBody& listener) {
    if (!shared || !listener.Get()) return;
    Edit().RemoveLast(listener);
    NoteLone();
}

void ListenerList::RemoveOwnedBy(const Object* owner) {
    if (!shared) return;
    Edit().RemoveIf([owner](const SharedBody& listener) { return listener.Get()->IsOwnedBy(owner); });
    NoteLone();
}

int ListenerList::CountAlive() const {
    return static_cast<int>(std::count_if(begin(), end(), [](const SharedBody& entry) { return entry.IsAlive(); }));
}

ListenerSlots& ListenerList::Edit() {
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
