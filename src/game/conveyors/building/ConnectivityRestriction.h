#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/conveyors/ConveyorElementType.h"

namespace hollowmere {

// A spot where some kinds of element must not be joined through an underground cell.
class ConnectivityRestriction : public Behaviour {
public:
    List<ConveyorElementType> disabledTypes;

private:
    REFLECTED(ConnectivityRestriction);
};

}  // namespace hollowmere
