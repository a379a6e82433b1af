/*
 * Registers the zone behaviours and gives each a collider lookup that asks its object once and
 * then keeps the result.
 */
#include "game/town/TownZone.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/town/MapZone.h"

namespace hollowmere {

REFLECT(MapZone, Behaviour) { FIELD(id); }

Ref<engine::Collider> MapZone::Collider() {
    if (!collider) collider = GetComponent<engine::Collider>();
    return collider;
}

REFLECT(TownZone, Behaviour) {}

REFLECT(TownSubZone, Behaviour) { FIELD(id); }

Ref<Collider> TownZone::GetCollider() {
    // The kept reference is weak: should the collider be gone, the next call looks it up again.
    if (!collider) collider = GetComponent<Collider>();
    return collider;
}

Ref<Collider> TownSubZone::GetCollider() {
    if (!collider) collider = GetComponent<Collider>();
    return collider;
}

}  // namespace hollowmere
