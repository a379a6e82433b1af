#include "engine/physics/ContactTracker.h"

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
    touch.contacts.Add(touch.older == &a ? contact : Reversed(contact));
}

void ContactTracker::Deliver() {
    Touches ended = std::exchange(previous, {});
    Touches now = std::exchange(current, {});
    for (auto& [key, touch] : ended) {
        touch.contacts.Clear();
        TellBothSides(touch, Phase::Exit);
    }
    for (auto entry = now.begin(); entry != now.end();) {
        auto& [key, touch] = *entry;
        const bool isNew = !std::exchange(touch.wasTouching, true);
        // An earlier handler may have taken either collider out of play.
        const bool stillTouches = IsInPlay(touch.older) && IsInPlay(touch.newer);
        if (stillTouches) TellBothSides(touch, isNew ? Phase::Enter : Phase::Stay);
        entry = isNew && !stillTouches ? now.erase(entry) : std::next(entry);
    }
    previous = std::move(now);
}

ContactTracker::Touch& ContactTracker::TouchOf(Collider& a, Collider& b, bool isTrigger) {
    if (a.InstanceId() > b.InstanceId()) return TouchOf(b, a, isTrigger);
    const Touches::key_type key{a.InstanceId(), b.InstanceId(), isTrigger};
    if (const auto found = current.find(key); found != current.end()) return found->second;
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
