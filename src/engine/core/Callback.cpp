/*
 * Compares callback bodies, ties them to their owners and frees them once nobody holds them.
 * SharedBody counts holders; the last one to let go deletes the body at once or, while a closure
 * call runs on this thread, chains it for ClosureCall's destructor to free.
 */
#include "engine/core/Callback.h"

namespace engine::detail {

bool CallbackBody::IsSameAs(const CallbackBody& other) const {
    if (this == &other) return true;
    Address mine;
    Address theirs;
    if (!TryGetAddress(mine) || !other.TryGetAddress(theirs)) return false;
    return mine == theirs && owner.Identity() == other.owner.Identity();
}

void CallbackBody::SetOwner(Object* object) {
    owned = true;
    owner = WeakLink(object);
    const bool* ownerAlive = owner.AliveFlag();
    alive = ownerAlive ? ownerAlive : &NEVER;
}

void CallbackBody::LetGoOfLastHold() {
    if (ClosureCall::callsUnderWay == 0) {
        delete this;
        return;
    }
    nextLetGo = ClosureCall::letGoMeanwhile;
    ClosureCall::letGoMeanwhile = this;
}

// Freeing one may let go of more, which are freed too: no call is under way any longer.
void CallbackBody::ClosureCall::FreeLetGoMeanwhile() {
    while (CallbackBody* body = std::exchange(letGoMeanwhile, nullptr)) {
        while (body) Free(std::exchange(body, body->nextLetGo));
    }
}

void CallbackBody::Free(CallbackBody* body) { delete body; }

SharedBody::SharedBody(CallbackBody* body) : body(body) {
    if (body) ++body->holders;
}

SharedBody::~SharedBody() {
    if (body && --body->holders == 0) body->LetGoOfLastHold();
}

bool SharedBody::operator==(const SharedBody& other) const {
    // With a body missing on either side only liveness counts, so an empty callback equals one
    // whose owner is gone: neither would call anything.
    if (!body || !other.body) return IsAlive() == other.IsAlive();
    return body->IsSameAs(*other.body);
}

}  // namespace engine::detail
