#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class BuildMoveHelper {
public:
    // Whether building mode has picked the object up to move it.
    static bool IsLifted(const SGuid& uniqueId);
    // A tag that keeps its object where it is, such as "alchemy_chest".
    static bool IsCustomTagNotMovable(std::string_view customTag);

private:
    // The objects and zombies held in the air by the move under way, from the lift until they are placed.
    static inline OrderedSet<SGuid> liftedIds;
};

}  // namespace hollowmere
