/*
 * Lists the two fields of `UniqueId` for reflection and destroys the component, not its object, on
 * creation.
 */
#include "game/foundation/UniqueId.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere::UniqueIdSystem {

REFLECT(UniqueId, Behaviour) {
    FIELD(uid);
    FIELD(assignedTimestampUtc);
}

void UniqueId::OnCreate() { Destroy(this); }

}  // namespace hollowmere::UniqueIdSystem
