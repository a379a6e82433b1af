/*
 * Restricts the default enemy decision to world objects whose group passes a name filter. The
 * filter is applied twice while the context is built: to the candidate list, each time that list
 * is asked for, and to the search for the frontmost target on the fighting line.
 */
#include "game/fights/agents/ai/EnemyWithDoorAI.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(EnemyWithDoorAI, EnemyDefaultAI) { FIELD(objGroupsToAttack); }

// Anything that is not a world object, or lacks data or a definition, is refused, and so is
// everything while the list of groups is empty. The match is a case-sensitive substring: "door"
// accepts "wood_door_big" but not "Door".
bool EnemyWithDoorAI::PassesGroupFilter(const Ref<ICombatEntity>& entity) const {
    const Ref<Wgo> view = As<Wgo>(entity);
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    const Ref<WGODef> definition = record ? record->Definition() : nullptr;
    if (!definition) return false;
    for (const std::string& group : objGroupsToAttack) {
        if (definition->wgoGroup.find(group) != std::string::npos) return true;
    }
    return false;
}

EnemyDecisionContext EnemyWithDoorAI::BuildContext(const Ref<FightingAgent>& agent, const PotentialTargets& targets) {
    // The callback below may outlive this AI, so it holds a weak handle and yields an empty list
    // once the AI is gone.
    const Weak<EnemyWithDoorAI> self = this;
    PotentialTargets ofGroups;
    // Without a source the filtered callback stays empty too, so that the wrapper gets no source
    // rather than one that would call a null callback.
    if (targets) {
        ofGroups = [self, targets] {
            const Ref<EnemyWithDoorAI> ai = self;
            List<Ref<ICombatEntity>> passing;
            if (!ai) return passing;
            for (const Ref<ICombatEntity>& target : targets()) {
                if (ai->PassesGroupFilter(target)) passing.Add(target);
            }
            return passing;
        };
    }
    const Ref<AgentsGroupBehaviourController> group = agent->ParentController();
    const Ref<FightingLine> line = group ? group->GetFightingLine() : nullptr;
    // The line is searched apart from the candidate list, so it needs the filter passed in again;
    // otherwise an object of another group could become the line target.
    const Ref<ICombatEntity> lineTarget = FindFrontmostTargetOnLine(
        agent, line, false, [this](const Ref<ICombatEntity>& entity) { return PassesGroupFilter(entity); });
    return EnemyDecisionContext(this, agent, WrapPotentialTargets(agent, ofGroups), aggroDistance, lineTarget);
}

}  // namespace hollowmere
