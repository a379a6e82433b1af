#pragma once

#include "engine/navigation/GraphMask.h"
#include "game/Prelude.h"

namespace hollowmere {

class WorldZoneData;

// The graphs that a zombie of the zone walks on: the zone's movement graphs, else its own graph; every graph
// without a zone.
GraphMask ZoneGraphMask(const Ref<WorldZoneData>& zone);

}  // namespace hollowmere
