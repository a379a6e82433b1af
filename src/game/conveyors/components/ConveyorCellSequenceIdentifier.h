#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Marks the collider of an underground cell through which the belt enters; only that one finds neighbours.
class ConveyorCellSequenceIdentifier : public Behaviour {
public:
    bool isStartElement = false;

private:
    REFLECTED(ConveyorCellSequenceIdentifier);
};

}  // namespace hollowmere
