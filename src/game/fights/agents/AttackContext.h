#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ICombatEntity;

// One hit as the attacked side sees it.
struct AttackContext {
    float Damage = 0;
    Vector3 direction;  // from the attacker towards the target
    Ref<ICombatEntity> attacker;
};

}  // namespace hollowmere
