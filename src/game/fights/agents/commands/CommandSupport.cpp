/*
 * Small stateless helpers for fighters' commands: they find an object's animation, tell whether a
 * target lives, work out an agent's numbers and aim shots. A null argument gives a null, false or
 * zero result, so callers need not test for it first.
 */
#include "game/fights/agents/commands/CommandSupport.h"

#include "game/expressions/MireExpression.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

namespace {

constexpr float MIN_AIM_LENGTH = 0.00001f;

}  // namespace

Ref<AnimationComponentBase> MainAnimation(const Ref<Wgo>& view) {
    const Ref<WgoPart> mainPart = view ? view->MainWgoPart() : nullptr;
    return mainPart ? mainPart->AnimationComponent() : nullptr;
}

bool IsAliveTarget(const Ref<ICombatEntity>& target) {
    if (!target) return false;
    const Ref<HPComponent> hp = target->CombatEntityHpComponent();
    // A target without a hit point component counts as not alive.
    return hp && hp->Hp() > 0;
}

namespace {

// The fighter and its record, which rows such as a squad zombie's reach read its weapon from.
MireExpressionContext About(const Ref<FightingAgent>& agent) {
    return MireExpressionContext::From(agent->GetWgo().Get());
}

}  // namespace

float EvaluateForAgent(const Ref<FightingAgent>& agent, const Ref<MireExpression>& number) {
    return agent && number ? number->EvaluateFloat(About(agent)) : 0;
}

Vector3 WeaponPosition(const Ref<FightingAgent>& agent) {
    const Ref<AttackComponent> attacks = agent ? agent->GetAttackComponent() : nullptr;
    const Ref<Weapon> weapon = attacks ? attacks->GetWeapon() : nullptr;
    if (weapon) return weapon->GetTransform()->Position();
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    // With neither weapon nor record the result is the zero vector, which a caller cannot tell
    // from a real position at the origin.
    return view && view->Data() ? view->Data()->Position() : Vector3();
}

Vector3 AimDirection(Vector3 from, Vector3 to) {
    const Vector3 offset = to - from;
    // Points closer than the limit give zero, since so short an offset has no dependable
    // direction. From (0,0,0) to (0,0,4) the result is (0,0,1).
    return offset.Magnitude() < MIN_AIM_LENGTH ? Vector3() : offset.Normalized();
}

}  // namespace hollowmere
