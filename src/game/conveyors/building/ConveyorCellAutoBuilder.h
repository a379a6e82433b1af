#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// Marks where a piece lays a starting cell of its own when it is built.
class ConveyorCellAutoBuilder : public Behaviour {
public:
    int RotationIndex() const { return rotationIndex; }
    // The view of the new cell, or none, which is logged.
    Ref<Wgo> AutoBuildCell();

private:
    REFLECTED(ConveyorCellAutoBuilder);

    int rotationIndex = 0;  // of the cell it lays
};

}  // namespace hollowmere
