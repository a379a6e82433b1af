#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The ruins of the town that are repaired from a world object.
class TownClusterRepairWgoComponent : public Object {
public:
    void DoRepairLogic();
};

}  // namespace hollowmere
