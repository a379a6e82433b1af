/*
 * Gives each spear fighter a side of its target to stand on, so that several of them spread out
 * around it. A table shared by all modifiers maps a target's id to its four sides and their
 * owners. OnStart claims a side, OnUpdate claims anew once the target has moved far enough, and
 * OnReachedDestination and OnFinish release it. In between, GetCurrentTargetPosition turns the
 * chosen side into a point that moves with the target. The side arrays, the candidate list and the
 * owner lists share one index order, which must stay the same in all of them.
 */
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/MobCommand.h"
#include "game/fights/agents/attacks/PikeCombatGeometry.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// Compared with the distance from where the target stood at the last choice, not from the previous
// update, so slow drift adds up until it passes the limit.
constexpr float RESELECT_DISTANCE = 0.4f;
constexpr int SIDE_COUNT = 4;

// Right, up, left and down on the ground, in the order of a target's list of sides.
const Vector3 SIDE_OFFSETS[SIDE_COUNT] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
const Direction SIDE_DIRECTIONS[SIDE_COUNT] = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

Vector3 AgentPosition(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view && view->Data() ? view->Data()->Position() : Vector3();
}

SGuid AgentId(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view ? view->CombatEntityUID() : SGuid();
}

// An empty id marks a side as free. The entries follow SIDE_DIRECTIONS, so entry 2 is the left
// side here and in SIDE_OFFSETS.
List<SpearDestinationModifier::SideWithOwner> FreeSides() {
    List<SpearDestinationModifier::SideWithOwner> sides;
    for (const Direction direction : SIDE_DIRECTIONS) sides.Add({direction, SGuid()});
    return sides;
}

// The side that faces the agent: right or left when it stands more across x than z, else up or down.
int ClosestSide(Vector3 fromTarget) {
    if (std::abs(fromTarget.x) >= std::abs(fromTarget.z)) return fromTarget.x >= 0 ? 0 : 2;
    return fromTarget.z >= 0 ? 1 : 3;
}

}  // namespace

OrderedMap<SGuid, List<SpearDestinationModifier::SideWithOwner>>& SpearDestinationModifier::AttachedEntities() {
    static OrderedMap<SGuid, List<SideWithOwner>> attachedEntities;
    return attachedEntities;
}

// The table is static and outlives the modifiers that fill it, so owners left in it stay until
// they are removed or cleared here.
void SpearDestinationModifier::ClearAttachedEntities() { AttachedEntities().Clear(); }

// Returns null for a target without an entry. The pointer leads into the shared table, and
// TryFreeOwnedSide removes an entry when its last side is freed, so don't hold on to it across
// such calls.
const List<SpearDestinationModifier::SideWithOwner>* SpearDestinationModifier::SidesOf(SGuid target) {
    OrderedMap<SGuid, List<SideWithOwner>>& table = AttachedEntities();
    return table.Contains(target) ? &table[target] : nullptr;
}

float SpearDestinationModifier::PikeAttackOffset() const { return PikeCombatGeometry::ApproachDistance(Agent.Get()); }

Vector3 SpearDestinationModifier::TargetPosition() const {
    const Ref<FightingAgent> agent = Agent;
    const Ref<MobCommand> command = agent ? agent->GetMobCommand() : nullptr;
    return command ? command->Position() : Vector3();
}

// Choosing a side

void SpearDestinationModifier::OnStart() { SelectBestAttackPosition(); }

void SpearDestinationModifier::SelectBestAttackPosition() {
    const Vector3 target = TargetPosition();
    // Must come before the table is read below. It makes the fighter's own side free to be chosen
    // again, and it may remove the target's whole entry, which would leave an earlier pointer to
    // the sides dangling.
    TryFreeOwnedSide();
    const float reach = PikeAttackOffset();
    List<Vector3> candidates;
    // With the target at (10, 0, 4) and a reach of 2 the candidates are (12, 0, 4), (10, 0, 6),
    // (8, 0, 4) and (10, 0, 2).
    for (const Vector3 offset : SIDE_OFFSETS) candidates.Add(target + offset * reach);

    const Ref<ICombatEntity> targetEntity = CommandTarget();
    List<SideWithOwner>* sides = nullptr;
    if (targetEntity) {
        OrderedMap<SGuid, List<SideWithOwner>>& table = AttachedEntities();
        const SGuid targetId = targetEntity->CombatEntityUID();
        if (!table.Contains(targetId)) table.Set(targetId, FreeSides());
        sides = &table[targetId];
    }
    // When all four sides are taken this is false, and taken sides may be picked as well. The new
    // fighter's id then replaces the former owner's.
    const bool freeOnly = sides && sides->Any([](const SideWithOwner& side) { return side.owner.IsEmpty(); });

    std::optional<Pick> picked = TryPickSlot(candidates, sides, freeOnly, true);
    // The second pass drops the demand for a walkable path but still keeps to free sides, so a
    // fighter whose free sides are all blocked gets the nearest of them.
    if (!picked) picked = TryPickSlot(candidates, sides, freeOnly, false);
    Vector3 spot = target;
    if (picked) {
        spot = picked->position;
        if (sides) (*sides)[picked->index].owner = AgentId(Agent);
    }
    positionSelected = true;
    positionDwellElapsed = 0;
    targetPositionWhenSelected = target;
    // Kept as an offset so that the spot follows the target. A choice of (12, 0, 4) around (10, 0,
    // 4) stores (2, 0, 0); if the target shifts to (10.3, 0, 4), the spot becomes (12.3, 0, 4)
    // without a new choice.
    selectedAttackPositionLocal = spot - target;
}

// Picks the candidate nearest to the agent over the ground and returns nothing if all are filtered
// out. On equal distances the earlier side wins, because a later one must be strictly closer.
std::optional<SpearDestinationModifier::Pick> SpearDestinationModifier::TryPickSlot(const List<Vector3>& candidates,
                                                                                    const List<SideWithOwner>* sides,
                                                                                    bool freeOnly,
                                                                                    bool requireReachable) const {
    const Vector3 agentPosition = AgentPosition(Agent);
    std::optional<Pick> best;
    float bestDistance = 0;
    for (int index = 0; index < candidates.Count(); index++) {
        if (freeOnly && sides && !(*sides)[index].owner.IsEmpty()) continue;
        const Vector3 candidate = candidates[index];
        if (requireReachable && !TryGetReachableSlotPosition(candidate)) continue;
        const float distance = GroundDistance(agentPosition, candidate);
        if (best && distance >= bestDistance) continue;
        best = Pick{candidate, index};
        bestDistance = distance;
    }
    return best;
}

// Without a fight's mesh to ask, every side counts as one the fighter can walk to.
bool SpearDestinationModifier::TryGetReachableSlotPosition(Vector3 candidate) const {
    const Ref<FightingGameController> controller = AgentAI::GetFightingGameController();
    const Ref<NavMeshGraph> graph = controller ? controller->RecastGraph() : nullptr;
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!graph || !pathfinder) return true;
    NodeConstraint walkable;
    walkable.walkableOnly = true;
    walkable.fromAbove = true;
    // The side must have a walkable node right under it, while the agent is matched to its nearest
    // node and so may stand slightly off the mesh. A path between the two nodes must also be
    // possible, which rules out sides on unconnected ground.
    const NavNode slotNode = graph->NodeUnder(candidate, walkable);
    if (!slotNode || !slotNode.walkable) return false;
    const NearestNode agentNode = graph->GetNearest(AgentPosition(Agent), walkable);
    if (!agentNode || !agentNode.node.walkable) return false;
    return pathfinder->IsPathPossible(agentNode.node, slotNode);
}

void SpearDestinationModifier::TryFreeOwnedSide() {
    const Ref<ICombatEntity> targetEntity = CommandTarget();
    if (!targetEntity) return;
    OrderedMap<SGuid, List<SideWithOwner>>& table = AttachedEntities();
    const SGuid targetId = targetEntity->CombatEntityUID();
    if (!table.Contains(targetId)) return;
    List<SideWithOwner>& sides = table[targetId];
    const SGuid self = AgentId(Agent);
    for (int index = 0; index < sides.Count(); index++) {
        // If another fighter has taken over the side, no owner matches and nothing is freed, so a
        // fighter cannot release a side held by someone else.
        if (sides[index].owner != self) continue;
        sides[index].owner = SGuid();
        break;
    }
    // Entries without owners are dropped, so the table does not grow with each target ever
    // approached.
    if (sides.All([](const SideWithOwner& side) { return side.owner.IsEmpty(); })) table.Remove(targetId);
}

// Following the target

void SpearDestinationModifier::OnUpdate(float deltaTime) {
    if (!positionSelected) return;
    positionDwellElapsed += deltaTime;
    // The dwell time sets a minimum between two choices, so a target that keeps moving does not
    // make the fighter switch sides on every update.
    if (positionDwellElapsed < POSITION_DWELL) return;
    if (GroundDistance(TargetPosition(), targetPositionWhenSelected) <= RESELECT_DISTANCE) return;
    positionSelected = false;
    SelectBestAttackPosition();
}

Vector3 SpearDestinationModifier::GetCurrentTargetPosition() {
    const Vector3 target = TargetPosition();
    if (positionSelected) return target + selectedAttackPositionLocal;
    // Before a side is chosen, the point falls on the side facing the agent. Nothing is claimed in
    // the table for it.
    const Vector3 fromTarget = AgentPosition(Agent) - target;
    return target + SIDE_OFFSETS[ClosestSide(fromTarget)] * PikeAttackOffset();
}

bool SpearDestinationModifier::TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) {
    // The entity is always handed back as null and the result is always true: the path leads to
    // the side point, not to the target itself.
    combatEntity = nullptr;
    position = GetCurrentTargetPosition();
    return true;
}

void SpearDestinationModifier::OnReachedDestination() {
    TryFreeOwnedSide();
    const Ref<ICombatEntity> target = CommandTarget();
    if (target) target->OnOtherCombatTargetReachedToMe(GetWgo());
}

void SpearDestinationModifier::OnFinish() { TryFreeOwnedSide(); }

GoToDestinationModifierDebugInfo SpearDestinationModifier::GetDebugInfo() {
    GoToDestinationModifierDebugInfo info = GoToDestinationModifier::GetDebugInfo();
    info.SpearPositionSelected = positionSelected;
    info.SpearAttackOffsetLocal = selectedAttackPositionLocal;
    info.SpearTargetPositionWhenSelected = targetPositionWhenSelected;
    return info;
}

}  // namespace hollowmere
