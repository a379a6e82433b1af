#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Where the bubble of an item held by the object appears.
class InteractingItemPoint : public Behaviour {
    REFLECTED(InteractingItemPoint);
};

// Authoring only: removes itself in the game.
class ClippedColliderMarkerComponent : public Behaviour {
    REFLECTED(ClippedColliderMarkerComponent);

protected:
    void OnCreate() override;
};

// Authoring only: nothing in the game reads it.
class IgnoreBakeCollision : public Behaviour {
    REFLECTED(IgnoreBakeCollision);
};

// Throws whatever lands on it back up.
class Trampoline : public Behaviour, public ICollisionListener {
public:
    float bounceForce = 100;

    void OnCollisionEnter(const Collision& collision) override;

private:
    REFLECTED(Trampoline);
};

}  // namespace hollowmere
