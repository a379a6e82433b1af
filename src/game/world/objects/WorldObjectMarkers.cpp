#include "game/world/objects/WorldObjectMarkers.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(InteractingItemPoint, Behaviour) {}

REFLECT(ClippedColliderMarkerComponent, Behaviour) {}

REFLECT(IgnoreBakeCollision, Behaviour) {}

REFLECT(Trampoline, Behaviour) { FIELD(bounceForce); }

}  // namespace hollowmere
