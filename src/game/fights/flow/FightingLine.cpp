#include "game/fights/flow/FightingLine.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(FightingSector, Behaviour) {
    FIELD(point);
    FIELD(sectorTrigger);
    FIELD(keepActiveOnAwake);
}

REFLECT(FightingLine, Behaviour) {
    FIELD(spawnZones);
    FIELD(sectors);
    FIELD(agentsController);
}

// The trigger is asked seen from above, so that a flying or fallen combatant still counts.
bool FightingSector::Contains(Vector3 worldPos) const {
    const Ref<Collider> trigger = sectorTrigger ? Ref<Collider>(sectorTrigger) : GetComponent<Collider>();
    if (trigger) {
        const Bounds bounds = trigger->GetBounds();
        const Vector3 low = bounds.Min();
        const Vector3 high = bounds.Max();
        if (worldPos.x >= low.x && worldPos.x <= high.x && worldPos.z >= low.z && worldPos.z <= high.z) return true;
    }
    return point && point->ContainsPosition(worldPos);
}

void FightingLine::CustomUpdate(float dt) {
    if (agentsController) agentsController->CustomUpdate(dt);
}

void FightingLine::AddSpawnedEnemy(const Ref<Wgo>& enemy) {
    const Ref<FightingAgent> agent = enemy ? enemy->GetComponentInChildren<FightingAgent>() : nullptr;
    if (agent && agentsController) agentsController->AddAgent(agent);
}

}  // namespace hollowmere
