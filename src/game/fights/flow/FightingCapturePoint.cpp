#include "game/fights/flow/FightingCapturePoint.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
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

REFLECT(FightingCapturePointCollider, Behaviour) { FIELD(capturePoint); }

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

int QualityOf(const List<Weak<ICombatEntity>>& occupants) {
    int quality = 0;
    for (const Weak<ICombatEntity>& occupant : occupants)
        if (occupant) quality += occupant->CombatEntityQuality();
    return quality;
}

float SquaredDistanceXZ(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

void FightingCapturePoint::Init(const Ref<FightingSector>& ownSector) {
    SetEnabled(true);
    isActivated = true;
    sector = ownSector;
    isCapturedByAllies = false;
    captureProgress = CaptureProgress::None;
}

void FightingCapturePoint::DeInit() {
    SetEnabled(false);
    isActivated = false;
    allies.Clear();
    enemies.Clear();
    reservedStandardSlots.Clear();
    reservedWaitingSlots.Clear();
}

void FightingCapturePoint::SetOwnedByTeam(TeamType team) { ownedByTeamInGame = team; }

void FightingCapturePoint::SetProgress(float progress) {
    currentProgress = Math::Clamp(progress, 0.0f, 1.0f);
    if (!flagTr || !upPosTr || !downPosTr) return;
    const Vector3 down = downPosTr->Position();
    flagTr->SetPosition(down + (upPosTr->Position() - down) * currentProgress);
}

void FightingCapturePoint::OnFrame() {
    if (MainGame::IsGamePaused()) return;
    CustomUpdate();
}

void FightingCapturePoint::CustomUpdate() { CustomUpdate(Time::DeltaTime()); }

void FightingCapturePoint::CustomUpdate(float dt) {
    if (!isActivated || lockedForCapture) return;
    RefreshOccupants();
    const float alliedQuality = static_cast<float>(QualityOf(allies));
    const float enemyQuality = static_cast<float>(QualityOf(enemies));
    const bool alliesPresent = Math::Abs(alliedQuality) >= PRESENCE_EPSILON;
    const bool enemiesPresent = Math::Abs(enemyQuality) >= PRESENCE_EPSILON;
    float rate = alliedQuality / captureComplexity - enemyQuality / captureComplexity;
    if (ownedByTeamInGame != TeamType::Player) rate = -rate;
    if (alliesPresent && enemiesPresent) {
        captureProgress = CaptureProgress::State;
        return;
    }
    const float next = currentProgress + dt * rate / captureDuration;
    if (Math::Abs(Math::Clamp(next, 0.0f, 1.0f) - currentProgress) < PRESENCE_EPSILON)
        captureProgress = CaptureProgress::State;
    else
        captureProgress =
            next - currentProgress >= 0 ? CaptureProgress::InProgressIncr : CaptureProgress::InProgressDecr;
    if (next < 0) ChangeOwner();
    SetProgress(currentProgress + rate * dt / captureDuration);
}

void FightingCapturePoint::ChangeOwner() {
    const TeamType previous = ownedByTeamInGame;
    isCapturedByAllies = previous != TeamType::Player;
    const TeamType next = previous == TeamType::Player ? TeamType::WildZombie : TeamType::Player;
    ExecuteCaptureEvents(next);
    ExecuteLostEvents(previous);
    SetOwnedByTeam(next);
    captureProgress = CaptureProgress::State;
    OnCapturedByTeam(Ref<FightingCapturePoint>(this));
}

void FightingCapturePoint::RefreshOccupants() {
    DropLeavers(allies);
    DropLeavers(enemies);
    AddArrivals(allies, TeamType::Player);
    AddArrivals(enemies, TeamType::WildZombie);
}

void FightingCapturePoint::DropLeavers(List<Weak<ICombatEntity>>& occupants) {
    for (int index = occupants.Count() - 1; index >= 0; --index) {
        const Ref<ICombatEntity> occupant = occupants[index];
        if (CountsAsOccupyingCapturePoint(occupant)) continue;
        if (occupant) ReleaseSlot(occupant->CombatEntityUID());
        occupants.RemoveAt(index);
    }
}

void FightingCapturePoint::AddArrivals(List<Weak<ICombatEntity>>& occupants, TeamType team) {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    if (!controller) return;
    for (const Ref<ICombatEntity>& entity : controller->TargetsDatabase()->GetTargetsByTeam(team))
        if (CountsAsOccupyingCapturePoint(entity) && !occupants.Contains(entity)) occupants.Add(entity);
}

bool FightingCapturePoint::CountsAsOccupyingCapturePoint(const Ref<ICombatEntity>& entity) const {
    if (!FightingTargetsDatabase::IsCombatEntityAlive(entity) || !entity->IsActiveCombatant()) return false;
    const Ref<HPComponent> hp = entity->CombatEntityHpComponent();
    if (hp && hp->WasDamagedAtLeastOnce() && hp->Hp() <= 0) return false;
    return IsOnCapturePoint(entity->CombatEntityPosition());
}

bool FightingCapturePoint::ContainsPosition(Vector3 worldPosition) const {
    if (radius <= 0) return false;
    return SquaredDistanceXZ(worldPosition, GetTransform()->Position()) < radius * radius;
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
        reservedWaitingSlots.Remove(agentId);
        position = Vector3::ZERO;
    }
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
            const float spread = (maxRadius - minRadius) * std::min(Math::Sqrt(Random::Value()), 1.0f) + minRadius;
            offset = inCircle.Normalized() * spread;
        }
        const NearestNode nearest = mesh->GetNearest({centre.x + offset.x, centre.y, centre.z + offset.y}, constraint);
        if (!nearest) continue;
        const float distance = SquaredDistanceXZ(nearest.position, centre);
        if (distance < minRadius * minRadius || distance > maxRadius * maxRadius) continue;
        const bool crowded = existingSlots.Values().Any([&](Vector3 taken) {
            return (taken - nearest.position).SqrMagnitude() < MIN_SLOT_DISTANCE * MIN_SLOT_DISTANCE;
        });
        if (crowded) continue;
        position = nearest.position;
        return true;
    }
    return false;
}

}  // namespace hollowmere
