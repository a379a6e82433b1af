#pragma once

#include "game/definitions/MireConstsFighting.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class HPComponent;

struct AttackContext;

// Anything that can be chosen as a target or be hurt in a fight.
class ICombatEntity {
public:
    using TeamType = MireConsts::Fighting::TeamType;
    using EntityType = MireConsts::Fighting::EntityType;

    virtual ~ICombatEntity() = default;

    virtual SGuid CombatEntityUID() const = 0;
    virtual TeamType GetTeamType() const = 0;
    virtual EntityType GetEntityType() const = 0;
    virtual Vector3 CombatEntityPosition() const = 0;
    virtual Ref<HPComponent> CombatEntityHpComponent() const = 0;
    // Taken off the damage of every hit.
    virtual int ArmorValue() = 0;
    // The strength that capture points add up.
    virtual int CombatEntityQuality() = 0;
    // Attackers prefer the highest.
    virtual int AttackPriority() const = 0;
    virtual void SetAttackPriority(int value) = 0;
    virtual bool HasAnyDockPoint() const = 0;
    // Only an active combatant loses hit points.
    virtual bool IsActiveCombatant() const = 0;
    virtual void SetIsActiveCombatant(bool value) = 0;

    // To the place where an attacker of that team would stand.
    virtual float GetCombatEntityDistance(Vector3 from, TeamType teamType) const = 0;
    virtual float GetCombatEntityGameRes(std::string_view resId) const = 0;
    virtual void OnOtherCombatTargetReachedToMe(Ref<ICombatEntity> other) = 0;
    virtual void OnOtherCombatTargetHitMe(AttackContext context) = 0;
};

}  // namespace hollowmere
