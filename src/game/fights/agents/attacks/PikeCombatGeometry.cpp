/*
 * Answers how far a pike fighter reaches, how close it should walk, and whether a thrust from its
 * present place would hit. Both the approach distance and the alignment test build on
 * EffectiveReach, so a change there moves them together.
 */
#include "game/fights/agents/attacks/PikeCombatGeometry.h"

#include "game/definitions/FighterDef.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/rendering/SteppedRotationPreset.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere::PikeCombatGeometry {

namespace {

constexpr float MIN_APPROACH_DISTANCE = 0.4f;
constexpr float MIN_OFFSET_SQR = 1e-4f;

}  // namespace

float EffectiveReach(const Ref<FightingAgent>& agent) {
    const Ref<FighterDef> definition = agent ? agent->GetFighterDef() : nullptr;
    // A reach of 0 stands for an agent that cannot be measured.
    if (!definition || !agent->GetWgo()) return 0;
    return EvaluateForAgent(agent, definition->atkRange) * REACH_FACTOR;
}

float ApproachDistance(const Ref<FightingAgent>& agent) {
    // The floor of 0.4 keeps the distance positive when the margin would use up a short reach.
    return Math::Max(EffectiveReach(agent) - APPROACH_MARGIN, MIN_APPROACH_DISTANCE);
}

// The fighter turns in steps, so the line of the thrust is the stepped facing towards the target, not the straight one.
bool IsAlignedForStrike(const Ref<FightingAgent>& agent, Vector3 enemyPosition, float lateralTolerance) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    if (!view || !view->Data()) return false;
    const Vector2 offset = GroundOffset(view->Data()->Position(), enemyPosition).XZ();
    if (offset.SqrMagnitude() < MIN_OFFSET_SQR) return false;
    const float radians = BasicNpcSteppedRotationPreset::Instance()->ComputeAngle(offset) * Math::DEG_TO_RAD;
    const float cosine = Math::Cos(radians);
    const float sine = Math::Sin(radians);
    // Splits the offset into parts along and across the thrust. For an offset of (3, 4) and a
    // stepped angle of 45 degrees, along is about 4.95 and lateral about 0.71.
    const float along = offset.x * cosine + offset.y * sine;
    const float lateral = Math::Abs(offset.x * sine - offset.y * cosine);
    // A target behind the thrust has a negative along and is refused, however small its lateral
    // part.
    return along > 0 && along <= EffectiveReach(agent) + ALONG_TOLERANCE && lateral <= lateralTolerance;
}

}  // namespace hollowmere::PikeCombatGeometry
