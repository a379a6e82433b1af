/*
 * Runs one lane of a fight: its sectors with their capture points, its spawn zones and the
 * controller of its agents. When a sector changes hands, the line finds the next one to take,
 * opens or locks the points, updates the overlay and the breach state, and lets the agents pick
 * targets again. Once the enemies hold every sector the line is breached, and its enemies are
 * handed to the base defence. The line is disabled until Init, and its events and target searches
 * rely on lineIdx, which Deinit resets.
 */
#include "game/fights/flow/FightingLine.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/hud/fights/UIFightingOverlay.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(FightingLine, Behaviour) {
    FIELD(spawnZones);
    FIELD(sectors);
    FIELD(agentsController);
}

namespace {

using TeamType = MireConsts::Fighting::TeamType;
using EventType = GlobalEventsSystem::Event::Type;

Ref<FightingGameController> Controller() { return FightingGameController::Registered(); }

// Gives null without a controller as well, so callers need to test only the overlay.
Ref<UIFightingOverlayData> Overlay() {
    const Ref<FightingGameController> controller = Controller();
    return controller ? controller->GetUIFightingOverlayData() : nullptr;
}

std::string CurrentLevelId() {
    const Ref<FightingGameController> controller = Controller();
    return controller ? controller->CurrentLevelId() : std::string();
}

Ref<FightingAgent> AgentOf(const Ref<ICombatEntity>& entity) {
    const Ref<Wgo> view = As<Wgo>(entity);
    return view ? view->GetComponentInChildren<FightingAgent>() : nullptr;
}

}  // namespace

void FightingLine::OnCreate() { SetEnabled(false); }

void FightingLine::Init() {
    for (const Weak<FightingSector>& sector : sectors.Snapshot())
        if (sector) sector->Init(this);
    currentSectorToCaptureIdx = 0;
    const Ref<AgentsGroupBehaviourController> agents = agentsController;
    if (agents) agents->SetFightingLine(this);
    // This reads the owner of each sector's point, so it comes after the sectors' own Init.
    UpdateSectorsCapturability();
    if (agents) {
        agents->Init();
        // A breach sets -1 too. This class passes the line's own index only when the player takes
        // a sector back after a breach.
        agents->SetTargetLineIdx(-1);
    }
    for (const Weak<EnemySpawnZone>& zone : spawnZones)
        if (zone) zone->ResetActiveState();
    SetEnabled(true);
}

void FightingLine::Deinit() {
    SetEnabled(false);
    if (const Ref<AgentsGroupBehaviourController> agents = agentsController) agents->DeInit();
    for (const Weak<FightingSector>& sector : sectors.Snapshot())
        if (sector) sector->DeInit();
    // The index is dropped last, so the controller and the sectors can still read the real one
    // while they shut down.
    lineIdx = -1;
}

void FightingLine::SetActive(bool isActive) {
    for (const Weak<FightingSector>& sector : sectors.Snapshot())
        if (sector) sector->SetActiveState(isActive);
}

void FightingLine::CustomUpdate(float dt) {
    if (agentsController) agentsController->CustomUpdate(dt);
}

void FightingLine::AddSpawnedEnemy(const Ref<Wgo>& enemy) {
    const Ref<FightingAgent> agent = enemy ? enemy->GetComponentInChildren<FightingAgent>() : nullptr;
    if (agent && agentsController) agentsController->AddAgent(agent);
}

bool FightingLine::AreAllSpawnZonesDisabled() const {
    // A zone whose handle has expired counts as switched off.
    return !spawnZones.Any(
        [](const Weak<EnemySpawnZone>& zone) { return zone && zone->GetSceneObject()->IsActiveSelf(); });
}

// The index must be in range. A missing sector and a sector without a point both give null.
Ref<FightingCapturePoint> FightingLine::PointAt(int index) const {
    const Ref<FightingSector> sector = sectors[index];
    return sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
}

Ref<FightingSector> FightingLine::FindNearestEnemySectorBy(TeamType teamType) const {
    const int index = FindNearestEnemySectorIdxBy(teamType);
    return index < 0 ? nullptr : Ref<FightingSector>(sectors[index]);
}

int FightingLine::FindNearestEnemySectorIdxBy(TeamType teamType) const {
    // A sector without a point counts as owned by neither team, so the search can return it.
    const auto ownedBy = [&](int index) {
        const Ref<FightingCapturePoint> point = PointAt(index);
        return point && point->OwnedByTeam() == teamType;
    };
    // With owners Player, Player, WildZombie, WildZombie the player's search runs from the front
    // and gives 2, while the enemies' search runs from the back and gives 1. The result is -1 when
    // the team holds every sector, and also for a line without sectors.
    if (teamType == TeamType::Player) {
        for (int index = 0; index < sectors.Count(); ++index)
            if (!ownedBy(index)) return index;
        return -1;
    }
    for (int index = sectors.Count() - 1; index >= 0; --index)
        if (!ownedBy(index)) return index;
    return -1;
}

// A point is open exactly when its owner differs from the one before it (the first: from the second). When all agree,
// only the end facing the other side stays open.
void FightingLine::UpdateSectorsCapturability() {
    const int count = sectors.Count();
    if (count == 0) return;
    List<Ref<FightingCapturePoint>> points;
    for (int index = 0; index < count; ++index) points.Add(PointAt(index));
    const auto lock = [](const Ref<FightingCapturePoint>& point, bool locked) {
        if (point) point->SetLockedForCapture(locked);
    };
    if (count == 1) {
        lock(points[0], false);
        return;
    }
    // For these comparisons a missing point counts as held by the enemies.
    const auto owner = [&](int index) { return points[index] ? points[index]->OwnedByTeam() : TeamType::WildZombie; };
    bool anyDiffer = false;
    // Each pair decides the lock of its second point. With owners Player, WildZombie, WildZombie
    // the first pair differs and opens points 0 and 1, and the second pair agrees and locks point
    // 2.
    for (int index = 0; index < count - 1; ++index) {
        const bool same = owner(index) == owner(index + 1);
        anyDiffer = anyDiffer || !same;
        if (index == 0) lock(points[0], same);
        lock(points[index + 1], same);
    }
    // When all owners agree, the loop has locked every point, so one end has to be opened again or
    // nothing on the line could be captured.
    if (anyDiffer) return;
    if (owner(0) == TeamType::WildZombie) lock(points[0], false);
    if (owner(0) == TeamType::Player) lock(points[count - 1], false);
}

void FightingLine::HandleSectorWasCaptured(const Ref<FightingSector>& sector, TeamType team) {
    // The point must already carry its new owner when this is called; otherwise the search would
    // return the sector just taken and never report a complete line.
    const int next = FindNearestEnemySectorIdxBy(team);
    UpdateSectorsCapturability();
    const Ref<FightingCapturePoint> point = sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
    const Ref<UIFightingOverlayData> overlay = Overlay();
    const Ref<AgentsGroupBehaviourController> agents = agentsController;
    if (team == TeamType::WildZombie) {
        // Here -1 means that the enemies hold the whole line; currentSectorToCaptureIdx then keeps
        // its last value.
        if (next == -1)
            HandleLineBreachedByEnemies();
        else
            currentSectorToCaptureIdx = next;
        if (overlay && point) overlay->UntrackCapturePoint(point);
    } else {
        // One sector taken back is enough to end the breach and give the agents their own line as
        // target again.
        if (isLineBreached) {
            isLineBreached = false;
            if (agents) agents->SetTargetLineIdx(lineIdx);
        }
        if (next == -1)
            HandleAllSectorsCapturedByPlayer();
        else
            currentSectorToCaptureIdx = next;
        if (overlay && point) overlay->TrackCapturePoint(point);
    }
    // Retargeting comes last, so the agents choose with the new locks, breach state and target
    // line in place.
    UpdateAgentTargets();
}

void FightingLine::HandleAllSectorsCapturedByPlayer() {
    Log::Message("Line " + GetSceneObject()->Name() + " captured all sectors!");
    GlobalEventsSystem::FireTrigger(EventType::FightLineCaptured, Format("{0}:{1}", CurrentLevelId(), lineIdx));
}

void FightingLine::HandleLineBreachedByEnemies() {
    // While the breach lasts, further calls do nothing, so the line is not listed twice and the
    // loss is not announced twice.
    if (isLineBreached) return;
    isLineBreached = true;
    const Ref<FightingGameController> controller = Controller();
    if (controller) controller->BreachedLines().Add(this);
    if (const Ref<AgentsGroupBehaviourController> agents = agentsController) agents->SetTargetLineIdx(-1);
    GlobalEventsSystem::FireTrigger(EventType::FightLineLost, Format("{0}:{1}", CurrentLevelId(), lineIdx));
    Log::Warning(Format("Line {0} has been breached by enemies!", lineIdx));
    MoveBreachingEnemiesToBaseDefense();
}

// The enemies that broke through stand on no line any more and go for the base with its defenders.
void FightingLine::MoveBreachingEnemiesToBaseDefense() {
    const Ref<FightingGameController> controller = Controller();
    if (!controller) return;
    const Ref<AgentsGroupBehaviourController> baseDefense = controller->BaseDefenseAgentsController();
    for (const Ref<TargetInfo>& target : controller->TargetsDatabase()->AllTargets().Snapshot()) {
        if (target->LineId != lineIdx || target->Team() != TeamType::WildZombie) continue;
        // The target is taken off its line and sector even if it has no agent or there is no base
        // defence controller to take it over.
        controller->UpdateTargetLocation(target->Entity(), -1, -1);
        const Ref<FightingAgent> agent = AgentOf(target->Entity());
        if (agent && baseDefense) baseDefense->AddAgent(agent);
    }
}

void FightingLine::UpdateAgentTargets() {
    if (const Ref<AgentsGroupBehaviourController> agents = agentsController) agents->TryRetargetAgents();
}

Ref<ICombatEntity> FightingLine::FindNearestTargetOnLine(Vector3 from, TeamType targetTeamType,
                                                         const NearestTargetFunc& customNearestFunc) const {
    const Ref<FightingGameController> controller = Controller();
    if (!controller) return nullptr;
    List<Ref<ICombatEntity>> candidates;
    for (const Ref<ICombatEntity>& entity : controller->TargetsDatabase()->GetTargets(lineIdx, -1))
        if (entity && entity->GetTeamType() == targetTeamType) candidates.Add(entity);
    // The custom choice replaces the distance search entirely and is called even with an empty
    // list, so it has to cope with one.
    if (customNearestFunc) return customNearestFunc(candidates);
    Ref<ICombatEntity> nearest;
    float nearestDistance = 0;
    for (const Ref<ICombatEntity>& entity : candidates) {
        const float distance = AgentGeometry::FlatDistanceSqr(from, entity->CombatEntityPosition());
        // Squared distances give the same order as real ones. The first candidate is taken without
        // a comparison, so the starting 0 does no harm, and on a tie the earlier one stays.
        if (nearest && distance >= nearestDistance) continue;
        nearest = entity;
        nearestDistance = distance;
    }
    return nearest;
}

void FightingLine::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ICombatEntity> entity = other ? other->GetComponentInParent<ICombatEntity>(Inactive::Include) : nullptr;
    const Ref<AgentsGroupBehaviourController> agents = agentsController;
    // Only an arrival from the team that the agents aim at can give them a better target; others
    // cause no new search.
    if (entity && agents && entity->GetTeamType() == agents->TargetTeam()) UpdateAgentTargets();
}

}  // namespace hollowmere
