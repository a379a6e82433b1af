#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Runs the belt animation of a conveyor element while its line moves.
class ConveyorAnimator : public Behaviour {
public:
    void Register();
    void Unregister();

private:
    REFLECTED(ConveyorAnimator);
};

}  // namespace hollowmere
