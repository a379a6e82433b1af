#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Tells the triggers that touch this object's collider whom they have met.
class TriggerColliderComponentLinker : public Behaviour {
public:
    Weak<Behaviour> component;

    Ref<Behaviour> Component() const { return component.Get(); }

private:
    REFLECTED(TriggerColliderComponentLinker);
};

}  // namespace hollowmere
