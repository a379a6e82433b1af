#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Tells the triggers that touch this object's collider whom they have met.
class TriggerColliderComponentLinker : public Behaviour {
public:
    Weak<Behaviour> component;
};

}  // namespace hollowmere
