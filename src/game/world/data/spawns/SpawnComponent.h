#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class SpawnConfiguration;
class SpawnWgoComponent;
class Wgo;

// Gives a world object's view access to its spawner data.
class SpawnComponent : public Behaviour {
public:
    Ref<Wgo> GetWgo();

private:
    Weak<Wgo> wgo;
};

}  // namespace hollowmere
