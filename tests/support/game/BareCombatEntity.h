#pragma once

#include "game/Prelude.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {

// A fighter reduced to its side, its kind and its hit points: it stands nowhere, wears no armour, is always an active
// combatant and takes no notice of what others do to it, unless a test overrides that.
class BareCombatEntity : public Object, public ICombatEntity {
public:
    BareCombatEntity(TeamType team, EntityType type, Ref<HPComponent> hp) : hp(std::move(hp)), team(team), type(type) {}

    SGuid CombatEntityUID() const override { return uid; }
    TeamType GetTeamType() const override { return team; }
    EntityType GetEntityType() const override { return type; }
    Vector3 CombatEntityPosition() const override { return {}; }
    Ref<HPComponent> CombatEntityHpComponent() const override { return hp; }
    int ArmorValue() override { return 0; }
    int CombatEntityQuality() override { return 0; }
    int AttackPriority() const override { return 0; }
    void SetAttackPriority(int) override {}
    bool HasAnyDockPoint() const override { return false; }
    bool IsActiveCombatant() const override { return true; }
    void SetIsActiveCombatant(bool) override {}
    float GetCombatEntityDistance(Vector3, TeamType) const override { return 0; }
    float GetCombatEntityGameRes(std::string_view) const override { return 0; }
    void OnOtherCombatTargetReachedToMe(Ref<ICombatEntity>) override {}
    void OnOtherCombatTargetHitMe(AttackContext) override {}

    const Ref<HPComponent> hp;

private:
    TeamType team;
    EntityType type;
    SGuid uid = SGuid::NewGuid();
};

}  // namespace hollowmere
