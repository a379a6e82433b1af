#pragma once

#include "game/foundation/Direction.h"

namespace hollowmere {

enum class ConveyorElementType {
    None = 0,
    Cell = 1,
    Pallet = 2,
    Workbench = 3,
    Chest = 4,
    PowerSource = 5,
    Splitter = 6,
    UndergroundCell = 7,
    StationCell = 8,
    ChestOut = 9,
};

// The side and the number of an output chest's slots. In YAML: `[Down, 2]`.
struct ConveyorConnectorsSetup {
    Direction direction = Direction::None;
    int slotsCount = 0;

    bool IsEmpty() const { return slotsCount < 1 || direction == Direction::None; }
};

}  // namespace hollowmere
