#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// An area of the town, known by the name of its object.
class TownZone : public Behaviour {};

// A named part of a town zone.
class TownSubZone : public Behaviour {
public:
    std::string id;
};

}  // namespace hollowmere
