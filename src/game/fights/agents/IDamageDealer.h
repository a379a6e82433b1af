#pragma once

#include "game/Prelude.h"
#include "game/fights/agents/AttackContext.h"

namespace hollowmere {

class ICombatEntity;

// Delivers a weapon's hits: a hit box, a bow, a mouth that spits.
class IDamageDealer {
public:
    Event<Ref<ICombatEntity>, AttackContext> OnHit;  // with the hit position stamped
    Event<> OnMiss;

    virtual ~IDamageDealer() = default;

    // Armed for one attack.
    virtual void Activate(AttackContext context) = 0;
    virtual void Cancel() = 0;
};

}  // namespace hollowmere
