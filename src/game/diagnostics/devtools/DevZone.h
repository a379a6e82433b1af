#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WorldZone;

// A corner of a test scene that gathers the world objects and zones below it, hidden ones too.
class DevZone : public Behaviour {
public:
    const List<Weak<Wgo>>& Wgos();
    const List<Weak<WorldZone>>& WorldZones();

private:
    REFLECTED(DevZone);

    List<Weak<Wgo>> wgos;  // gathered when first asked for, or while empty
    List<Weak<WorldZone>> worldZones;
};

}  // namespace hollowmere
