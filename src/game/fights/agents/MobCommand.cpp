/*
 * Holds what the commands share: finding the target's place and turning the executing agent
 * towards it. Agent and target are weak references, so each use takes a strong one first and copes
 * with its being gone.
 */
#include "game/fights/agents/MobCommand.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(MobCommand, Object) {}

Vector3 MobCommand::Position() const {
    const Ref<ICombatEntity> target = targetEntity;
    return target ? target->CombatEntityPosition() : customPosition;
}

Ref<Wgo> MobCommand::GetWgo() const {
    const Ref<FightingAgent> executing = agent;
    return executing ? executing->GetWgo() : nullptr;
}

Vector2 MobCommand::DirectionToTarget() const {
    const Ref<Wgo> view = GetWgo();
    // Without a view or its record the direction is measured from the origin.
    const Vector3 from = view && view->Data() ? view->Data()->Position() : Vector3();
    const Vector3 to = Position();
    return Vector2(to.x - from.x, to.z - from.z).Normalized();
}

void MobCommand::Init(const Ref<FightingAgent>& executingAgent) { agent = executingAgent; }

bool MobCommand::IsTheSameCommand(const Ref<MobCommand>& other) const {
    const Ref<ICombatEntity> otherTarget = other ? other->TargetEntity() : nullptr;
    // Another command that is null or has no living target counts as the same; otherwise both must
    // aim at the same entity.
    return !otherTarget || otherTarget == TargetEntity();
}

void MobCommand::CompensatePause(float) {}

void MobCommand::SetFacingDirection(Vector2 direction, bool instant) {
    if (const Ref<FightingAgent> executing = agent) executing->SetFacingDirection(direction, instant);
}

void MobCommand::SetDirectionToTarget() {
    // A command with just a custom position does not turn the agent here.
    if (TargetEntity()) SetFacingDirection(DirectionToTarget(), false);
}

}  // namespace hollowmere
