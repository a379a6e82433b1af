/*
 * Collects the touches of a physics step and tells listeners which began, went on or ended.
 * AddOverlap and AddContact file each touch under the ids of its colliders, taking its entry over
 * from the previous step if there is one. Deliver then sends exits for what was not found again,
 * followed by enters and stays, and makes this step's table the previous one. Both sides of a
 * touch are told, each at its collider's object and at its body's object.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Proxy.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

namespace {

// Indexed by phase.
constexpr std::array TRIGGER_HOOKS = {&ITriggerListener::OnTriggerEnter, &ITriggerListener::OnTriggerStay,
                                      &ITriggerListener::OnTriggerExit};
constexpr std::array COLLISION_HOOKS = {&ICollisionListener::OnCollisionEnter, &ICollisionListener::OnCollisionStay,
                                        &ICollisionListener::OnCollisionExit};

ContactPoint Reversed(ContactPoint contact) {
    contact.normal = -contact.normal;
    return contact;
}

bool IsInPlay(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }

}  // namespace

void ContactTracker::AddContact(Collider& a, Collider& b, ContactPoint contact) {
    Touch& touch = TouchOf(a, b, false);
    // The caller's normal points at `a`, the stored one at the older collider. With ids 9 for `a`
    // and 4 for `b`, the older is `b` and the normal is flipped.
    touch.contacts.Add(touch.older == &a ? contact : Reversed(contact));
}

size_t ContactTracker::KeyHash::operator()(const Key& key) const {
    // The casts to 32 bits keep a negative id from spilling into the other half. Ids 1 and 2 give
    // 2^32 + 2, doubled to leave the lowest bit for the trigger flag. The bit lost at the top can
    // only cause a collision, since the table still compares whole keys.
    const uint64_t ids = uint64_t{static_cast<uint32_t>(key.older)} << 32 | static_cast<uint32_t>(key.newer);
    return std::hash<uint64_t>{}(ids * 2 + (key.isTrigger ? 1 : 0));
}

ContactTracker::Delivery ContactTracker::InKeyOrder(Touches& touches, Delivery buffer) {
    buffer.clear();
    for (auto entry = touches.begin(); entry != touches.end(); ++entry) buffer.push_back(entry);
    // The hash table has no dependable order of its own, so its iterators are sorted by key.
    std::ranges::sort(buffer, {}, [](const Touches::iterator& entry) { return entry->first; });
    return buffer;
}

// The two tables hand their room on: what ended is emptied into the table of the next step's touches.
void ContactTracker::Deliver() {
    // Both tables are held in locals while listeners run, so the iterators in the delivery lists
    // do not depend on the members.
    Touches ended = std::move(previous);
    Touches now = std::move(current);
    Delivery endings = InKeyOrder(ended, std::move(endedOrder));
    for (const Touches::iterator& entry : endings) {
        Touch& touch = entry->second;
        touch.contacts.Clear();
        TellBothSides(touch, Phase::Exit);
    }
    Delivery ongoing = InKeyOrder(now, std::move(ongoingOrder));
    for (const Touches::iterator& entry : ongoing) {
        Touch& touch = entry->second;
        // The flag stays with the entry, so if the touch is found again in the next step it counts
        // as a stay.
        const bool isNew = !std::exchange(touch.wasTouching, true);
        // An earlier handler may have taken either collider out of play.
        const bool stillTouches = IsInPlay(touch.older) && IsInPlay(touch.newer);
        if (stillTouches) TellBothSides(touch, isNew ? Phase::Enter : Phase::Stay);
        // A touch whose enter was never sent must not send an exit later. Erasing invalidates only
        // this iterator. An older touch that is out of play keeps its entry and gets its exit once
        // it is not found again.
        if (isNew && !stillTouches) now.erase(entry);
    }
    ended.clear();
    current = std::move(ended);
    previous = std::move(now);
    endedOrder = std::move(endings);
    ongoingOrder = std::move(ongoing);
}

bool ContactTracker::HasOverlap(const Collider& a, const Collider& b) const {
    const Key key{std::min(a.InstanceId(), b.InstanceId()), std::max(a.InstanceId(), b.InstanceId()), true};
    // During a step, touches wander from `previous` to `current`, so one found again is only in
    // the latter.
    return current.contains(key) || previous.contains(key);
}

ContactTracker::Touch& ContactTracker::TouchOf(Collider& a, Collider& b, bool isTrigger) {
    if (a.InstanceId() > b.InstanceId()) return TouchOf(b, a, isTrigger);
    const Key key{a.InstanceId(), b.InstanceId(), isTrigger};
    if (const auto found = current.find(key); found != current.end()) return found->second;
    // Moving the node keeps `wasTouching` and allocates nothing. The contacts are last step's and
    // are dropped here, once; further contacts of this step find the entry in `current` and add
    // up.
    if (Touches::node_type ongoing = previous.extract(key)) {
        ongoing.mapped().contacts.Clear();
        return current.insert(std::move(ongoing)).position->second;
    }
    Touch touch{&a, &b, isTrigger, {a.GetSceneObject(), b.GetSceneObject()}};
    return current.try_emplace(key, std::move(touch)).first->second;
}

void ContactTracker::TellBothSides(const Touch& touch, Phase phase) {
    Tell({touch.older, touch.newer, touch.contacts}, touch.isTrigger, phase);
    Tell({touch.newer, touch.older, touch.contacts.Map(Reversed)}, touch.isTrigger, phase);
}

void ContactTracker::Tell(const Collision& side, bool isTrigger, Phase phase) {
    if (!side.ownCollider) return;
    const Ref<SceneObject> object = side.ownCollider->GetSceneObject();
    const Ref<Rigidbody> body = Proxy::Of(*side.ownCollider).body;
    Tell(*object, side, isTrigger, phase);
    // A body on the collider's own object was reached by the call above and is not told twice.
    if (body && body->GetSceneObject() != object) Tell(*body->GetSceneObject(), side, isTrigger, phase);
}

void ContactTracker::Tell(SceneObject& receiver, const Collision& side, bool isTrigger, Phase phase) {
    const auto index = static_cast<size_t>(phase);
    if (isTrigger) {
        const auto call = [&](ITriggerListener& listener) { (listener.*TRIGGER_HOOKS[index])(side.collider); };
        receiver.Notify<ITriggerListener>(call, Inactive::Include);
    } else {
        const auto call = [&](ICollisionListener& listener) { (listener.*COLLISION_HOOKS[index])(side); };
        receiver.Notify<ICollisionListener>(call, Inactive::Include);
    }
}

}  // namespace engine::physics
