/*
 * Moves a capture point between two teams according to who stands on it. Each step refreshes the
 * occupant lists from the frame's candidates, weighs the two sides' quality and shifts
 * currentProgress, which measures the hold of the current owner: when it would fall below zero,
 * the point changes hands. Trigger events and target removals edit the same lists between steps.
 * Agents can also reserve places on the navigation mesh, on the point or in a ring around it;
 * these are given up when an occupant is dropped, a target is removed or the point is shut down.
 */
#include "game/fights/flow/FightingCapturePoint.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/CapturePointAction.h"
#include "game/fights/flow/CapturePointCandidates.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/MainGame.h"

namespace hollowmere {

REFLECT_ENUM(CaptureProgress);

REFLECT(TeamsFlag) {
    FIELD(team);
    FIELD(objs);
    FIELD(ringVfxBase);
    FIELD(ringVfxActive);
    FIELD(sparksOfRingParticleSystem);
}

REFLECT(FightingCapturePoint, Behaviour) {
    FIELD(col);
    FIELD(flagTr);
    FIELD(upPosTr);
    FIELD(downPosTr);
    FIELD(isBasePoint);
    FIELD(hasStartValue);
    FIELD(startValue);
    FIELD(captureDuration);
    FIELD(captureComplexity);
    FIELD(ownedByTeam);
    FIELD(ownedByTeamInGame);
    FIELD(currentProgress);
    FIELD(radius);
    FIELD(lockedForCapture);
    FIELD(allyFlagStand);
    FIELD(teamFlags);
    FIELD(OnCaptureActions);
    FIELD(OnLostActions);
    FIELD(maxRotationSpeedForSparks);
    FIELD(maxRotationSpeed);
}

namespace {

constexpr float PRESENCE_EPSILON = 0.00001f;
constexpr float STANDING_RING_INSET = 0.06666668f;
constexpr float MIN_STANDING_RADIUS = 0.1f;
constexpr float WAITING_RING_FROM = 0.5f;
constexpr float WAITING_RING_TO = 3;
constexpr int SLOT_SEARCH_ATTEMPTS = 24;
constexpr float INSIDE_SQUARED_TOLERANCE = 0.0001f;  // the volume's closest point lies within 0.01
// Matches the 0.01 by which a position may lie outside the volume and still count, so the quick
// rectangle test in AddArrivals does not reject it.
constexpr float REACH_MARGIN = 0.01f;

}  // namespace

void FightingCapturePoint::Init(const Ref<FightingSector>& ownSector) {
    SetEnabled(true);
    isActivated = true;
    sector = ownSector;
    isCapturedByAllies = false;
    SetVfxActive(CaptureProgress::None, true);
    FollowTargetRemovals(true);
    TryBindFlagStand(allyFlagStand);
}

// Forgets occupants and slots, so the next Init starts with an empty point; progress and owner are
// left as they are.
void FightingCapturePoint::DeInit() {
    SetEnabled(false);
    isActivated = false;
    allies.Clear();
    enemies.Clear();
    reservedStandardSlots.Clear();
    reservedWaitingSlots.Clear();
}

void FightingCapturePoint::OnFrame() {
    if (MainGame::IsGamePaused()) return;
    CustomUpdate();
    SpinRing(Time::DeltaTime());
}

void FightingCapturePoint::CustomUpdate() { CustomUpdate(Time::DeltaTime()); }

void FightingCapturePoint::CustomUpdate(float dt) {
    if (!isActivated || lockedForCapture) return;
    RefreshOccupants();
    const float alliedQuality = static_cast<float>(QualityOf(allies, TeamType::Player));
    const float enemyQuality = static_cast<float>(QualityOf(enemies, TeamType::WildZombie));
    // Presence is judged by total quality, not by head count: occupants whose qualities add up to
    // 0 count as nobody.
    const bool alliesPresent = Math::Abs(alliedQuality) >= PRESENCE_EPSILON;
    const bool enemiesPresent = Math::Abs(enemyQuality) >= PRESENCE_EPSILON;
    float rate = alliedQuality / captureComplexity - enemyQuality / captureComplexity;
    // Up to here a positive rate favours the allies; the flip makes it favour whoever owns the
    // point. With allied quality 3, no enemies and complexity 2, the rate is 1.5 on an allied
    // point and -1.5 on an enemy one.
    if (ownedByTeamInGame != TeamType::Player) rate = -rate;
    if (alliesPresent && enemiesPresent) {
        // While both sides are present, progress stands still and the effects are left as they
        // were.
        captureProgress = CaptureProgress::State;
        return;
    }
    // With rate -1.5, dt 0.1 and duration 10 the step is -0.015, so a progress of 0.01 would
    // become -0.005 and the owner changes below.
    const float next = currentProgress + dt * rate / captureDuration;
    CaptureProgress state = CaptureProgress::State;
    // Clamping first means a full point that would still grow counts as steady: from 1 to 1.02 is
    // no change, while 0.5 to 0.515 is an increase.
    if (Math::Abs(Math::Clamp(next, 0.0f, 1.0f) - currentProgress) >= PRESENCE_EPSILON)
        state = next - currentProgress >= 0 ? CaptureProgress::InProgressIncr : CaptureProgress::InProgressDecr;
    SetVfxActive(state, false);
    if (next < 0) ChangeOwner();
    SetProgress(currentProgress + rate * dt / captureDuration);
}

float FightingCapturePoint::PreCalculateCaptureProgress(float delta) const {
    return currentProgress + Time::DeltaTime() * delta / captureDuration;
}

void FightingCapturePoint::CalculateCaptureProgress(float delta) { SetProgress(PreCalculateCaptureProgress(delta)); }

// Both teams are worked out before SetOwnedByTeam is called. The actions run ahead of that call,
// with isCapturedByAllies already telling the new state, and OnCapturedByTeam is raised last,
// after the owner, flag and effects have been dealt with.
void FightingCapturePoint::ChangeOwner() {
    const TeamType previous = ownedByTeamInGame;
    isCapturedByAllies = previous != TeamType::Player;
    const TeamType next = previous == TeamType::Player ? TeamType::WildZombie : TeamType::Player;
    ExecuteCaptureEvents(next);
    ExecuteLostEvents(previous);
    SetOwnedByTeam(next);
    StartFlagTween();
    SetVfxActive(CaptureProgress::State, true);
    OnCapturedByTeam(Ref<FightingCapturePoint>(this));
}

void FightingCapturePoint::ExecuteCaptureEvents(TeamType whoCaptured) { RunActions(OnCaptureActions, whoCaptured); }

void FightingCapturePoint::ExecuteLostEvents(TeamType whoLost) { RunActions(OnLostActions, whoLost); }

void FightingCapturePoint::RunActions(const List<Ref<CapturePointAction>>& actions, TeamType team) {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    const Ref<FightingLevel> level = controller ? controller->CurrentLevel() : nullptr;
    const Ref<FightingCapturePoint> self = this;
    // Walks a snapshot, so an action may change the list while it runs. Each action is executed
    // twice, for this point and for the current level, and the level is null when no controller is
    // registered.
    for (const Ref<CapturePointAction>& action : actions.Snapshot()) {
        if (!action) continue;
        action->Execute(team, self);
        action->Execute(team, level);
    }
}

void FightingCapturePoint::RefreshOccupants() {
    DropLeavers(allies, TeamType::Player);
    DropLeavers(enemies, TeamType::WildZombie);
    AddArrivals(allies, TeamType::Player);
    AddArrivals(enemies, TeamType::WildZombie);
}

// A combatant of the fight's targets is judged by what was gathered of it in this frame; any other one in full.
bool FightingCapturePoint::StillOccupies(const Ref<ICombatEntity>& occupant, const CapturePointCandidates& side) const {
    const CapturePointCandidates::Candidate* candidate = side.Find(occupant);
    if (!candidate) return CountsAsOccupyingCapturePoint(occupant);
    return candidate->IsStanding() && OverlapsCaptureVolume(candidate->position);
}

void FightingCapturePoint::DropLeavers(List<Weak<ICombatEntity>>& occupants, TeamType team) {
    const CapturePointCandidates& side = CapturePointCandidates::Of(team);
    // Runs backwards because RemoveAt shifts the later entries down. An occupant that no longer
    // exists is removed without a slot release, since its id can no longer be asked for.
    for (int index = occupants.Count() - 1; index >= 0; --index) {
        const Ref<ICombatEntity> occupant = occupants[index];
        if (occupant && StillOccupies(occupant, side)) continue;
        if (occupant) ReleaseSlot(occupant->CombatEntityUID());
        occupants.RemoveAt(index);
    }
}

// Only those whose position is near enough are looked at closer, so a crowd far off costs a comparison each.
void FightingCapturePoint::AddArrivals(List<Weak<ICombatEntity>>& occupants, TeamType team) {
    const Rect reach = ReachXZ();
    // Keeps out combatants already listed, such as those a trigger has added.
    OrderedSet<Weak<ICombatEntity>> present;
    for (const Weak<ICombatEntity>& occupant : occupants.Items()) present.Add(occupant);
    for (const CapturePointCandidates::Candidate& candidate : CapturePointCandidates::Of(team).All().Items()) {
        if (!reach.Contains({candidate.position.x, candidate.position.z})) continue;
        if (present.Contains(candidate.entity) || !OverlapsCaptureVolume(candidate.position)) continue;
        if (!candidate.IsStanding()) continue;
        occupants.Add(candidate.entity);
        present.Add(candidate.entity);
    }
}

int FightingCapturePoint::QualityOf(const List<Weak<ICombatEntity>>& occupants, TeamType team) const {
    const CapturePointCandidates& side = CapturePointCandidates::Of(team);
    int quality = 0;
    for (const Weak<ICombatEntity>& occupant : occupants.Items()) {
        const Ref<ICombatEntity> entity = occupant;
        if (!entity) continue;
        const CapturePointCandidates::Candidate* candidate = side.Find(entity);
        // An occupant outside the fight's targets still weighs in, with its quality asked
        // directly.
        quality += candidate ? candidate->Quality() : entity->CombatEntityQuality();
    }
    return quality;
}

// The ground that the capture volume, or else the radius, can cover, seen from above.
Rect FightingCapturePoint::ReachXZ() const {
    const Vector3 centre = GetTransform()->Position();
    float halfX = radius;
    float halfZ = radius;
    Vector3 middle = centre;
    if (const Ref<Collider> volume = CaptureVolume()) {
        const Bounds bounds = volume->GetBounds();
        middle = bounds.center;
        // With radius 2 and extents of 3 by 1, the halves become 3 and 2, and after the margin the
        // rectangle measures 6.02 by 4.02, centred on the volume rather than the object.
        halfX = std::max(halfX, bounds.extents.x);
        halfZ = std::max(halfZ, bounds.extents.z);
    }
    halfX += REACH_MARGIN;
    halfZ += REACH_MARGIN;
    return Rect(middle.x - halfX, middle.z - halfZ, halfX * 2, halfZ * 2);
}

bool FightingCapturePoint::CountsAsOccupyingCapturePoint(const Ref<ICombatEntity>& entity) const {
    if (!FightingTargetsDatabase::IsCombatEntityAlive(entity) || !entity->IsActiveCombatant()) return false;
    const Ref<HPComponent> hp = entity->CombatEntityHpComponent();
    // Zero health counts as struck down only after damage has been taken, so a combatant whose
    // health reads 0 before any hit can still occupy the point.
    if (hp && hp->WasDamagedAtLeastOnce() && hp->Hp() <= 0) return false;
    return OverlapsCaptureVolume(entity->CombatEntityPosition());
}

Ref<Collider> FightingCapturePoint::CaptureVolume() const { return col; }

bool FightingCapturePoint::IsPointInsideCaptureCollider(Vector3 position) const {
    const Ref<Collider> volume = CaptureVolume();
    if (!volume) return ContainsPosition(position);
    return (volume->ClosestPoint(position) - position).SqrMagnitude() < INSIDE_SQUARED_TOLERANCE;
}

bool FightingCapturePoint::OverlapsCaptureVolume(Vector3 position) const {
    // The second probe, half a unit higher, lets a position just beneath the volume count: with
    // the underside at 0.3, height 0 fails and 0.5 passes. Without a volume, height plays no part
    // and both probes agree.
    return IsPointInsideCaptureCollider(position) || IsPointInsideCaptureCollider(position + Vector3{0, 0.5f, 0});
}

bool FightingCapturePoint::IsOnCapturePoint(Vector3 position) const { return OverlapsCaptureVolume(position); }

bool FightingCapturePoint::ContainsPosition(Vector3 worldPosition) const {
    // Height is ignored. A positive radius wins; otherwise the larger horizontal extent of the
    // volume serves, and with neither nothing is contained. The capture test comes here only
    // without a volume, so there the radius alone decides.
    float reach = radius;
    const Ref<Collider> volume = CaptureVolume();
    if (reach <= 0 && volume) {
        const Vector3 extents = volume->GetBounds().extents;
        reach = std::max(extents.x, extents.z);
    }
    if (reach <= 0) return false;
    return AgentGeometry::FlatDistanceSqr(worldPosition, GetTransform()->Position()) < reach * reach;
}

void FightingCapturePoint::HandleTriggerEnter(const Ref<Collider>& other) {
    const Ref<ICombatEntity> entity = other ? other->GetComponentInParent<ICombatEntity>(Inactive::Include) : nullptr;
    if (!entity || !entity->IsActiveCombatant()) return;
    List<Weak<ICombatEntity>>& occupants = entity->GetTeamType() == TeamType::Player ? allies : enemies;
    if (occupants.Contains(entity)) return;
    occupants.Add(entity);
    // Steps at once instead of waiting for the frame. On an active, unlocked point this begins
    // with RefreshOccupants, which drops the newcomer again if its state or position does not
    // qualify.
    CustomUpdate(Time::FixedDeltaTime());
}

void FightingCapturePoint::HandleTriggerExit(const Ref<Collider>& other) {
    const Ref<ICombatEntity> entity = other ? other->GetComponentInParent<ICombatEntity>(Inactive::Include) : nullptr;
    if (!entity) return;
    if (!allies.Remove(entity) && !enemies.Remove(entity)) return;
    CustomUpdate(Time::FixedDeltaTime());
}

void FightingCapturePoint::HandleTargetRemoved(Ref<TargetInfo> target) {
    const Ref<ICombatEntity> entity = target ? target->Entity() : nullptr;
    if (!entity) return;
    List<Weak<ICombatEntity>>& occupants = target->Team() == TeamType::WildZombie ? enemies : allies;
    occupants.Remove(entity);
    ReleaseSlot(entity->CombatEntityUID());
}

void FightingCapturePoint::FollowTargetRemovals(bool follow) {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    const Ref<FightingTargetsDatabase> targets = controller ? controller->TargetsDatabase() : nullptr;
    // The flag prevents a second subscription when Init runs again. Without a database it stays
    // unchanged, so a later call can still subscribe.
    if (!targets || follow == followsTargetRemovals) return;
    followsTargetRemovals = follow;
    if (follow)
        targets->OnTargetRemoved.Add({this, &FightingCapturePoint::HandleTargetRemoved});
    else
        targets->OnTargetRemoved.Remove(this, &FightingCapturePoint::HandleTargetRemoved);
}

bool FightingCapturePoint::TryReserveSlot(SGuid agentId, Vector3& position, bool& isWaitingSlot,
                                          bool allowWaitingSlot) {
    position = Vector3::ZERO;
    isWaitingSlot = false;
    if (reservedStandardSlots.TryGet(agentId, position)) return true;
    if (reservedWaitingSlots.TryGet(agentId, position)) {
        if (allowWaitingSlot) {
            isWaitingSlot = true;
            return true;
        }
        // This caller accepts only standing places, so the waiting one is given up before the
        // search, and the position that TryGet wrote is cleared so that a failed call returns
        // zero.
        reservedWaitingSlots.Remove(agentId);
        position = Vector3::ZERO;
    }
    // Radius 2 gives standing slots up to 1.9333333 from the centre and waiting slots between 2.5
    // and 5. The minimum keeps a tiny point usable: radius 0.1 would leave about 0.033 and is
    // raised to 0.1.
    const float standingRadius = std::max(radius - STANDING_RING_INSET, MIN_STANDING_RADIUS);
    if (TryFindAvailablePosition(standingRadius, 0, reservedStandardSlots, position)) {
        reservedStandardSlots.Set(agentId, position);
        return true;
    }
    if (!allowWaitingSlot) return false;
    if (!TryFindAvailablePosition(radius + WAITING_RING_TO, radius + WAITING_RING_FROM, reservedWaitingSlots, position))
        return false;
    reservedWaitingSlots.Set(agentId, position);
    isWaitingSlot = true;
    return true;
}

void FightingCapturePoint::ReleaseSlot(SGuid agentId) {
    reservedStandardSlots.Remove(agentId);
    reservedWaitingSlots.Remove(agentId);
}

bool FightingCapturePoint::TryFindAvailablePosition(float maxRadius, float minRadius,
                                                    const OrderedMap<SGuid, Vector3>& existingSlots,
                                                    Vector3& position) const {
    const int slot = static_cast<int>(MireConsts::Navigation::Graph::Fighting_Recast);
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const Ref<NavMeshGraph> mesh = pathfinder ? As<NavMeshGraph>(pathfinder->GraphAt(slot)) : nullptr;
    if (!mesh) return false;
    const Vector3 centre = GetTransform()->Position();
    NodeConstraint constraint;
    constraint.graphs = GraphMaskOf(slot);
    for (int attempt = 0; attempt < SLOT_SEARCH_ATTEMPTS; ++attempt) {
        const Vector2 inCircle = Random::InsideUnitCircle();
        Vector2 offset = inCircle * maxRadius;
        if (minRadius > 0) {
            // The root shifts the draw towards the outer rim, where the ring has more ground.
            // Between 2.5 and 5, a value of 0.25 has root 0.5 and gives 3.75.
            const float spread = (maxRadius - minRadius) * std::min(Math::Sqrt(Random::Value()), 1.0f) + minRadius;
            offset = inCircle.Normalized() * spread;
        }
        const NearestNode nearest = mesh->GetNearest({centre.x + offset.x, centre.y, centre.z + offset.y}, constraint);
        if (!nearest) continue;
        // Snapping to the mesh can carry the point out of the ring, so it is measured again, in
        // squares: for 2.5 to 5 the value must lie between 6.25 and 25.
        const float distance = AgentGeometry::FlatDistanceSqr(nearest.position, centre);
        if (distance < minRadius * minRadius || distance > maxRadius * maxRadius) continue;
        const bool crowded = existingSlots.Values().Any([&](Vector3 taken) {
            return (taken - nearest.position).SqrMagnitude() < MIN_SLOT_DISTANCE * MIN_SLOT_DISTANCE;
        });
        if (crowded) continue;
        position = nearest.position;
        return true;
    }
    // After the last failed attempt, position still holds what the caller passed in.
    return false;
}

}  // namespace hollowmere
