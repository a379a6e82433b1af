#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WorldData;

// Which doors and teleports lead where.
class TeleportPointGraph : public Object {
public:
    static void Build(const Ref<WorldData>& worldData);
};

}  // namespace hollowmere
