#include "game/town/NPCLifeSimulatorData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(NPCPointOfInterestData, Object) {}
REFLECT(NPCGroupPointOfInterestData, Object) { FIELD(wgos); }
REFLECT(NPCLifeSimulatorData, Object) { FIELD(groupPointsOfInterestData); }

}  // namespace hollowmere
