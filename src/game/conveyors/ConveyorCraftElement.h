#pragma once

#include "game/crafting/CraftElement.h"

namespace hollowmere {

// A craft of a conveyor workbench: it gives out its products one unit at a time, so that they leave on a belt one
// by one. Until the workbench's line is built it runs as a plain craft.
class ConveyorCraftElement : public CraftElement {
public:
    using CraftElement::Construct;

    int outputCount = 0;         // output units of one craft
    int currentOutputIndex = 0;  // the unit in progress, from 0

private:
    REFLECTED(ConveyorCraftElement);
};

}  // namespace hollowmere
