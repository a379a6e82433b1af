/*
 * Shared decisions for fighting agents: which target to go for, how much melee damage to deal, and
 * which dock point to stand at. Target choice runs in two steps over one set of static buffers:
 * candidates in reach are gathered with their distances and priorities, then the best one is
 * picked, optionally after a line-of-sight test. Dock points are looked up first, claimed
 * separately, and released when the target changes. The agent's takenDockPointsParentSGuid links
 * these steps by naming the object whose dock it holds.
 */
#include "game/fights/agents/AgentAI.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentAIEntityTypeMaskProvider.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/FightingAgentSettings.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/ai/BarricadeAI.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(AgentAI, Asset) {
    FIELD(aggroDistance);
    FIELD(deAggroDistance);
}

REFLECT(BarricadeAI, AgentAI) {}

REFLECT(AgentAIEntityTypeMaskEntry) {
    FIELD(entityTypeMask);
    FIELD(agentAI);
}

REFLECT(AgentAIEntityTypeMaskProvider) { FIELD(entries); }

namespace {

// One set for the whole game, reused by every choice of target: the choice allocates nothing once they have grown.
struct TargetSelectionBuffers {
    // Targets, TargetDistances and TargetPriorities are parallel: one index means the same
    // candidate in all three. The Single lists are separate, so TryLineCastByRecast doesn't
    // overwrite the destinations or visibility of a target choice.
    List<Vector3> LinecastDestinations;
    List<bool> LinecastVisibility;
    List<Vector3> SingleLinecastDestinations;
    List<bool> SingleLinecastVisibility;
    List<Ref<ICombatEntity>> Targets;
    List<float> TargetDistances;
    List<int> TargetPriorities;
};

TargetSelectionBuffers& Buffers() {
    // Shared by every agent, so a choice must finish before another begins; a nested one would
    // clear the candidates of the first.
    static TargetSelectionBuffers buffers;
    return buffers;
}

bool HasHitPoints(const ICombatEntity& target) {
    const Ref<HPComponent> hp = target.CombatEntityHpComponent();
    // A target without a hit point component counts as alive, so it can still be chosen.
    return !hp || hp->Hp() > 0;
}

Ref<WgoData> RecordOf(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view ? view->Data() : nullptr;
}

}  // namespace

namespace AgentGeometry {

// Height is ignored: from (0, 5, 0) to (3, 0, 4) gives 9 + 16 = 25, and FlatDistance gives 5.
// Compare it with squared ranges only.
float FlatDistanceSqr(Vector3 from, Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return dx * dx + dz * dz;
}

float FlatDistance(Vector3 from, Vector3 to) { return Math::Sqrt(FlatDistanceSqr(from, to)); }

Vector3 AgentPosition(const Ref<FightingAgent>& agent) {
    const Ref<WgoData> record = RecordOf(agent);
    // An agent without a view or record reports the world origin, which a caller can't tell from a
    // real position there.
    return record ? record->Position() : Vector3();
}

}  // namespace AgentGeometry

bool AgentAIEntityTypeMaskProvider::TryGetAgentAI(MireConsts::Fighting::EntityType type, Ref<AgentAI>& ai) const {
    const int bits = static_cast<int>(type);
    for (const AgentAIEntityTypeMaskEntry& entry : entries) {
        const int mask = static_cast<int>(entry.entityTypeMask);
        // Every bit of the mask must be present in the type. Type bits 5 match mask 4 but not mask
        // 6, whose bit 2 is missing. A zero mask would match everything, so it is skipped. The
        // first matching entry wins, which makes the order of entries matter.
        if (mask == 0 || !entry.agentAI || (bits & mask) != mask) continue;
        ai = entry.agentAI;
        return true;
    }
    ai = nullptr;
    return false;
}

AgentAI::PotentialTargets AgentAI::WrapPotentialTargets(const Ref<FightingAgent>& agent,
                                                        const PotentialTargets& targets) {
    if (!targets) return {};
    // The returned function holds both objects weakly, so storing it keeps neither alive. Once the
    // AI is gone it yields no targets; if only the agent is gone, the filter gets a null agent.
    // The source list is fetched anew on each call.
    const Weak<AgentAI> self = this;
    const Weak<FightingAgent> deciding = agent;
    return [self, deciding, targets] {
        const Ref<AgentAI> ai = self;
        return ai ? ai->FilterTargets(targets(), deciding) : List<Ref<ICombatEntity>>();
    };
}

List<Ref<ICombatEntity>> AgentAI::FilterTargets(const List<Ref<ICombatEntity>>& targets,
                                                const Ref<FightingAgent>& agent) {
    List<Ref<ICombatEntity>> valid;
    for (const Ref<ICombatEntity>& target : targets) {
        // Keeps the order of the incoming list, which decides exact ties in the later choice.
        if (IsTargetValid(target, agent)) valid.Add(target);
    }
    return valid;
}

// The basic rule refuses only null targets and ignores the agent.
bool AgentAI::IsTargetValid(const Ref<ICombatEntity>& target, const Ref<FightingAgent>&) const {
    return static_cast<bool>(target);
}

Ref<FightingGameController> AgentAI::GetFightingGameController() { return FightingGameController::Registered(); }

// Target choice

Ref<ICombatEntity> AgentAI::GetClosestTarget(Vector3 position, const PotentialTargets& targets, TeamType teamType,
                                             float maxDistance, bool targetMustBeDirectlyVisible) {
    if (!targets) return nullptr;
    // The source function runs to its end before the shared buffers are touched, so it may itself
    // make a target choice.
    return GetClosestTarget(position, targets(), teamType, maxDistance, targetMustBeDirectlyVisible);
}

Ref<ICombatEntity> AgentAI::GetClosestTarget(Vector3 position, const List<Ref<ICombatEntity>>& targets,
                                             TeamType teamType, float maxDistance, bool targetMustBeDirectlyVisible) {
    GatherTargetsInReach(position, targets, teamType, maxDistance);
    return ChooseAmongTargetsInReach(position, targetMustBeDirectlyVisible);
}

Ref<ICombatEntity> AgentAI::GetClosestTargetAmong(Vector3 position, const List<Weak<ICombatEntity>>& targets,
                                                  TeamType teamType, float maxDistance,
                                                  bool targetMustBeDirectlyVisible) {
    GatherTargetsInReach(position, targets, teamType, maxDistance);
    return ChooseAmongTargetsInReach(position, targetMustBeDirectlyVisible);
}

// A template so that lists of strong and of weak references share one body. It leaves its result
// in the shared buffers, and ChooseAmongTargetsInReach must follow before anything else fills
// them.
template <class Targets>
void AgentAI::GatherTargetsInReach(Vector3 position, const Targets& targets, TeamType teamType, float maxDistance) {
    TargetSelectionBuffers& buffers = Buffers();
    buffers.Targets.Clear();
    buffers.TargetDistances.Clear();
    buffers.TargetPriorities.Clear();
    // In place and without taking hold of each candidate: in a large fight most of them are out of reach, and the
    // distance, the cheaper test, rules them out first.
    for (int index = 0; index < targets.Count(); index++) {
        const auto& target = targets[index];
        if (!target) continue;
        const ICombatEntity& candidate = *target.Get();
        const float distance = candidate.GetCombatEntityDistance(position, teamType);
        // The reach is exclusive: a target at exactly maxDistance is left out.
        if (distance >= maxDistance || !HasHitPoints(candidate)) continue;
        buffers.Targets.Add(target);
        buffers.TargetDistances.Add(distance);
        buffers.TargetPriorities.Add(candidate.AttackPriority());
    }
}

Ref<ICombatEntity> AgentAI::ChooseAmongTargetsInReach(Vector3 position, bool targetMustBeDirectlyVisible) {
    TargetSelectionBuffers& buffers = Buffers();
    if (buffers.Targets.IsEmpty()) return nullptr;

    // Both ends of each line are raised by the same offset. Destinations are added in the order of
    // Targets, because visibility is read back by the same index.
    if (targetMustBeDirectlyVisible) {
        buffers.LinecastDestinations.Clear();
        for (const Ref<ICombatEntity>& target : buffers.Targets)
            buffers.LinecastDestinations.Add(target->CombatEntityPosition() + Vector3::UP * Y_LINECAST_OFFSET);
        SpecialPhysicsCastUtils::GetLinecastVisibility(position + Vector3::UP * Y_LINECAST_OFFSET,
                                                       &buffers.LinecastDestinations, OBSTACLE_LAYER_MASK,
                                                       &buffers.LinecastVisibility, MAX_LINECAST_HITS);
    }

    int bestIndex = -1;
    // Starting at -1 with an infinite distance lets a target of priority 0 win at any finite
    // distance, while priorities below -1 can never win.
    int bestPriority = -1;
    float bestDistance = Math::INFINITE;
    for (int index = 0; index < buffers.Targets.Count(); index++) {
        if (targetMustBeDirectlyVisible && !buffers.LinecastVisibility[index]) continue;
        const int priority = buffers.TargetPriorities[index];
        const float distance = buffers.TargetDistances[index];
        // Priority comes before distance: priority 2 at distance 9 beats priority 1 at distance 3.
        // Among equal priorities the nearer wins, and on an exact tie the earlier candidate stays.
        if (priority > bestPriority || (priority == bestPriority && distance < bestDistance)) {
            bestIndex = index;
            bestPriority = priority;
            bestDistance = distance;
        }
    }
    const Ref<ICombatEntity> best = bestIndex >= 0 ? buffers.Targets[bestIndex] : nullptr;
    buffers.Targets.Clear();  // holds no target beyond the call
    return best;
}

// Uses the two points as given, without the height offset that target choice adds. An empty result
// counts as blocked.
bool AgentAI::TryLineCastByRecast(Vector3 start, Vector3 end) {
    TargetSelectionBuffers& buffers = Buffers();
    buffers.SingleLinecastDestinations.Clear();
    buffers.SingleLinecastDestinations.Add(end);
    SpecialPhysicsCastUtils::GetLinecastVisibility(start, &buffers.SingleLinecastDestinations, OBSTACLE_LAYER_MASK,
                                                   &buffers.SingleLinecastVisibility, MAX_LINECAST_HITS);
    return !buffers.SingleLinecastVisibility.IsEmpty() && buffers.SingleLinecastVisibility[0];
}

int AgentAI::MeleeDamageOf(const Ref<FightingAgent>& agent, int fallback) {
    const Ref<Wgo> view = agent->GetWgo();
    const MireExpressionContext about = MireExpressionContext::From(view.Get());
    // The fighter definition takes precedence over the weapon, even when its damage evaluates to
    // 0. The weapon's item is used only if it has a damage expression, and the fallback covers the
    // rest. The agent must not be null.
    if (const Ref<FighterDef> definition = agent->GetFighterDef()) return definition->atkDamage->EvaluateInt(about);
    const Ref<Weapon> weapon = agent->GetWeapon();
    const Ref<ItemDef> item = weapon ? weapon->GetItemDef() : nullptr;
    if (item && item->damage->HasExpression()) return item->damage->EvaluateInt(about);
    return fallback;
}

// Dock points

bool AgentAI::TryGetDockPoint(const Ref<FightingAgent>& agent, const Ref<Wgo>& target, Ref<DockPointData>& dock,
                              Availability availability, Filter filter, bool getRandomInsteadOfNearest,
                              const DockPointCheck& additionalCheck) {
    dock = nullptr;
    if (!target || !target->HasAnyDockPoint()) return false;
    const Ref<WgoData> targetRecord = target->Data();
    const Ref<WgoPartData> mainPart = targetRecord ? targetRecord->MainWgoPartData() : nullptr;
    const Ref<WgoData> own = RecordOf(agent);
    if (!mainPart || !own) return false;

    // A dock the agent already holds on this target is returned at once, regardless of
    // availability, filter or extra check, so repeated calls keep the agent at its place. If the
    // id matches but no dock is found, the search goes on.
    if (own->takenDockPointsParentSGuid == targetRecord->UniqueId()) {
        dock = mainPart->GetOccupiedDockPointBy(own->UniqueId());
        if (dock) return true;
    }
    if (getRandomInsteadOfNearest) {
        const List<Ref<DockPointData>> candidates = mainPart->GetDockPoints(availability, filter);
        // The upper bound must be exclusive, as it is the candidate count. The random pick goes by
        // availability and filter alone; additionalCheck and the graph test apply to the nearest
        // search below.
        if (!candidates.IsEmpty()) dock = candidates[Random::Range(0, candidates.Count())];
        return dock != nullptr;
    }
    const Ref<FightingGameController> controller = GetFightingGameController();
    const Ref<NavMeshGraph> graph = controller ? controller->RecastGraph() : nullptr;
    const Vector3 parentPosition = targetRecord->Position();
    // The caller's check runs first, and the graph is consulted only for points that pass it.
    // Without a graph every point is refused, so the nearest search finds nothing.
    const DockPointCheck onRecast = [&](const Ref<DockPointData>& point, Vector3 position) {
        if (additionalCheck && !additionalCheck(point, position)) return false;
        return graph && point->IsOnRecast(parentPosition, graph);
    };
    dock = mainPart->GetNearestDockPoint(targetRecord, own->Position(), availability, filter, onRecast);
    return dock != nullptr;
}

// Needs no agent and stops at the first free dock point on the graph; a missing part or graph
// counts as none available.
bool AgentAI::HasAnyAvailableDockPointOnRecast(const Ref<WgoData>& data, Filter filter) {
    const Ref<WgoPartData> mainPart = data ? data->MainWgoPartData() : nullptr;
    const Ref<FightingGameController> controller = GetFightingGameController();
    const Ref<NavMeshGraph> graph = controller ? controller->RecastGraph() : nullptr;
    if (!mainPart || !graph) return false;
    const Vector3 parentPosition = data->Position();
    for (const Ref<DockPointData>& point : mainPart->GetDockPoints(Availability::OnlyNotOccupied, filter)) {
        if (point->IsOnRecast(parentPosition, graph)) return true;
    }
    return false;
}

bool AgentAI::TryGetOverflowDockRing(const Ref<FightingAgent>& agent, const Ref<Wgo>& target,
                                     Ref<DockPointData>& nearestZombieDock, float& approachOffsetFromCenter) {
    nearestZombieDock = nullptr;
    approachOffsetFromCenter = 0;
    const Ref<WgoData> own = RecordOf(agent);
    const Ref<WgoData> targetRecord = target ? target->Data() : nullptr;
    const Ref<WgoPartData> mainPart = targetRecord ? targetRecord->MainWgoPartData() : nullptr;
    if (!own || !mainPart) return false;
    nearestZombieDock =
        mainPart->GetNearestDockPoint(targetRecord, own->Position(), Availability::All, Filter::OnlyZombie);
    if (!nearestZombieDock) return false;
    const Vector3 offset = nearestZombieDock->BakedData()->Position();
    const Ref<FightingAgentSettings> settings = agent->Settings();
    const float padding = settings ? 2 * settings->aiPathRadius : OVERFLOW_DOCK_RING_PADDING_FALLBACK;
    // The ring lies beyond the dock by one path diameter. A dock offset of 3 on x and 4 on z is 5
    // from the centre; with a path radius of 0.5 the result is 5 + 1 = 6. The dock's height plays
    // no part.
    approachOffsetFromCenter = Vector2(offset.x, offset.z).Magnitude() + padding;
    return true;
}

void AgentAI::ReleaseTakenDockPointIfDifferent(const Ref<FightingAgent>& agent, const Ref<Wgo>& target) {
    const Ref<WgoData> own = RecordOf(agent);
    if (!own || own->takenDockPointsParentSGuid.IsEmpty()) return;
    const Ref<WgoData> targetRecord = target ? target->Data() : nullptr;
    // Still the same target, so the dock is kept. A null target never matches and therefore
    // releases whatever is held.
    if (targetRecord && own->takenDockPointsParentSGuid == targetRecord->UniqueId()) return;

    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> holder = world ? world->GetWgoData(own->takenDockPointsParentSGuid) : nullptr;
    if (holder && holder->MainWgoPartData())
        holder->MainWgoPartData()->TryFreeDockPoint(holder->UniqueId(), own->UniqueId());
    // Cleared even when the holder no longer exists, so the agent isn't left tied to a vanished
    // object.
    own->takenDockPointsParentSGuid = SGuid();
    agent->IsAnchoredAtDockPoint = false;
}

void AgentAI::TryClaimDockPoint(const Ref<FightingAgent>& agent, const Ref<Wgo>& target,
                                const Ref<DockPointData>& dock) {
    const Ref<WgoData> own = RecordOf(agent);
    const Ref<WgoData> targetRecord = target ? target->Data() : nullptr;
    if (!own || !targetRecord || !dock) return;
    const SGuid id = own->UniqueId();
    // A dock taken by someone else is left alone and nothing is reported, so a caller has to check
    // the dock to learn whether the claim succeeded.
    if (dock->IsOccupied() && !dock->IsOccupiedBy(id)) return;
    if (!dock->IsOccupiedBy(id)) dock->Occupy(id);
    // Overwrites any earlier parent id without freeing that dock. Call
    // ReleaseTakenDockPointIfDifferent first when changing targets, since it finds the old holder
    // only through this id.
    own->takenDockPointsParentSGuid = targetRecord->UniqueId();
}

}  // namespace hollowmere
