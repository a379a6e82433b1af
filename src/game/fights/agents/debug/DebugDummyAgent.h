#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {

class FightingGameController;

// A target without a world object behind it, placed in a running fight by the developer tools.
class DebugDummyAgent : public Behaviour, public ICombatEntity {
public:
    static constexpr float CAPSULE_HEIGHT = 1.8f;
    static constexpr float CAPSULE_RADIUS = 0.35f;

    // Public and not part of Configure, so it is set directly.
    int armorValue = 0;

    void Configure(TeamType newTeam, int newMaxHp, int newStartHp, int newQuality, int newPriority,
                   bool newIsFightingMember);
    void AssignOwner(const Ref<FightingGameController>& controller) { ownerController = controller; }
    // Builds the HP component if there is none yet; an existing one keeps its current hit points.
    void EnsureInitialized();
    int MaxHpValue() const { return maxHpValue; }

    SGuid CombatEntityUID() const override { return combatEntityUid; }
    TeamType GetTeamType() const override { return teamType; }
    EntityType GetEntityType() const override { return EntityType::None; }
    Vector3 CombatEntityPosition() const override;
    Ref<HPComponent> CombatEntityHpComponent() const override { return hpComponent; }
    int ArmorValue() override { return armorValue; }
    int CombatEntityQuality() override { return combatEntityQuality; }
    int AttackPriority() const override { return attackPriority; }
    void SetAttackPriority(int value) override { attackPriority = value; }
    // Attackers find no dock point here and have to aim at the position itself.
    bool HasAnyDockPoint() const override { return false; }
    bool IsActiveCombatant() const override { return isActiveCombatant; }
    void SetIsActiveCombatant(bool value) override { isActiveCombatant = value; }
    float GetCombatEntityDistance(Vector3 from, TeamType teamType) const override;
    float GetCombatEntityGameRes(std::string_view) const override { return 0; }
    void OnOtherCombatTargetReachedToMe(Ref<ICombatEntity>) override {}
    void OnOtherCombatTargetHitMe(AttackContext) override {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(DebugDummyAgent);

    void RefreshHpComponent();
    void EnsurePhysicsComponents();

    // Made anew by both OnCreate and Configure.
    SGuid combatEntityUid;
    TeamType teamType = TeamType::Player;
    int maxHpValue = 10;
    // Kept within 0 and maxHpValue by RefreshHpComponent.
    int startHpValue = 10;
    int combatEntityQuality = 1;
    int attackPriority = 20;
    bool isActiveCombatant = true;
    // Read once, in OnCreate; a later change adds or removes no components.
    bool ensurePhysicsComponents = true;
    Ref<HPComponent> hpComponent;
    // Weak, so a dummy doesn't keep its controller alive.
    Weak<FightingGameController> ownerController;
};

}  // namespace hollowmere
