#pragma once

#include "game/definitions/ItemType.h"
#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

// The combat values of the world object with the same id.
class FighterDef : public BalanceBaseObject {
public:
    Ref<MireExpression> hp = New<MireExpression>();
    Ref<MireExpression> atkDamage = New<MireExpression>();
    Ref<MireExpression> atkRange = New<MireExpression>();
    Ref<MireExpression> atkPause = New<MireExpression>();
    Ref<MireExpression> armor = New<MireExpression>();
    Ref<MireExpression> retDamage = New<MireExpression>();  // returned to an attacker
    Ref<MireExpression> knockbackForce = New<MireExpression>();
    float mvtSpeed = 0;
    float mvtAcceleration = 0;
    int killXp = 0;
    Ref<MireExpression> targetFilterDockPointTag = New<MireExpression>();
    List<Ref<MireExpression>> expressionsOnCombatDeath;

    bool HasKnockback() const { return knockbackForce->HasExpression(); }
    // Where the fighter docks with the bow or pike that it has.
    DockPointTag TargetFilterDockPointTag(const Ref<WgoData>& wgoData) const;
};

}  // namespace hollowmere
