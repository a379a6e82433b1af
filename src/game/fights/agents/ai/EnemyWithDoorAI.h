#pragma once

#include "game/fights/agents/ai/EnemyDefaultAI.h"

namespace hollowmere {

// An enemy that goes only for world objects of chosen groups, and otherwise decides like any enemy.
class EnemyWithDoorAI : public EnemyDefaultAI {
public:
    // A world object is a target when its group's name contains one of these.
    List<std::string> objGroupsToAttack;

    EnemyDecisionContext BuildContext(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;
    bool PassesGroupFilter(const Ref<ICombatEntity>& entity) const;

private:
    REFLECTED(EnemyWithDoorAI);
};

}  // namespace hollowmere
