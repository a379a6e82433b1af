/*
 * Gives a world object high attack priority and makes its hit points immune to damage, once its
 * fighting agent initialises it.
 */
#include "game/fights/agents/DecoyComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/HPComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(DecoyComponent, Behaviour) {
    FIELD(attachedWgo);
    FIELD(enemyRetargetRange);
}

// The object must already have its record and hit-point component, as neither is checked here.
void DecoyComponent::Initialize(const Ref<Wgo>& wgo) {
    attachedWgo = wgo;
    wgo->SetAttackPriority(static_cast<int>(MireConsts::Fighting::TargetAttackPriority::High));
    wgo->Data()->HpComponent()->SetIsImmuneToDamage(true);
}

}  // namespace hollowmere
