#pragma once

#include "game/Prelude.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/attacks/HitZone.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class ICombatEntity;
class IDamageDealer;
class WeaponHitState;

// What the sword and the pike do alike once a collider of a target is touched.
namespace MeleeHitRules {

// The attacker faces the way the door carrier faces: the blow comes from behind and goes past the door.
bool IsDoorBackstab(const AttackContext& context, const Ref<HitZone>& zone);

// Runs the zone rules for the touched collider and, when it counts, reports the hit with the contact stamped on the
// stored context. `onlyOneDamagingHit` is the pike's rule: a thrust damages each target once.
void ProcessContact(IDamageDealer& dealer, AttackContext& storedContext, DamageSourceType sourceType,
                    Vector3 hitBoxPosition, const Ref<Collider>& collider, const Ref<ICombatEntity>& entity,
                    const Ref<WeaponHitState>& state, bool onlyOneDamagingHit);

}  // namespace MeleeHitRules
}  // namespace hollowmere
