#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Shows or hides its object by the active input device.
class MireGamepadDependentElement : public Behaviour {
public:
    void UpdateState();
};

}  // namespace MirelightTechnology
