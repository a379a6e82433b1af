#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Shows or hides its object by the platform and the gamepad in use.
class MireGamepadDependentElement : public Behaviour {
public:
    bool anyGamepad = false;
    bool gamepadXbox = false;
    bool gamepadPs = false;
    bool gamepadSwitch = false;
    bool isDualShock = false;  // with `gamepadPs`: the DualShock rather than the DualSense

    void UpdateState();

private:
    bool ShouldShow() const;
};

}  // namespace MirelightTechnology
