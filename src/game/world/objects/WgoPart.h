#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class SpawnConfiguration;

// One visible part of a world object.
class WgoPart : public Behaviour {
public:
    Ref<SpawnConfiguration> spawnConfiguration;
};

}  // namespace hollowmere
