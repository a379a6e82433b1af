/*
 * Ties a trigger volume and an optional capture point to one place in a fighting line, and tells
 * the fight controller which combatants stand there. The trigger is switched off on creation; Init
 * first registers whoever already stands on the point and then switches it on, and DeInit undoes
 * this. In between, trigger enter and exit keep a combatant's line and sector up to date, while a
 * capture goes to the line and then out as a global event. An index of -1 stands for no line or no
 * sector.
 */
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLine.h"
#include "game/progression/GlobalEventsSystem.h"

namespace hollowmere {

REFLECT(FightingSectorData, Asset) {}

REFLECT(FightingSector, Behaviour) {
    FIELD(point);
    FIELD(sectorTrigger);
    FIELD(keepActiveOnAwake);
}

namespace {

using TeamType = MireConsts::Fighting::TeamType;

Ref<FightingGameController> Controller() { return FightingGameController::Registered(); }

// An active combatant whose collider, or a collider below it, touched a trigger.
Ref<ICombatEntity> CombatantOf(const Ref<Collider>& other) {
    const Ref<ICombatEntity> entity = other ? other->GetComponentInParent<ICombatEntity>(Inactive::Include) : nullptr;
    // The search also climbs through inactive parents, so this test is what turns away a combatant
    // that is out of action, on leaving as well as on entering.
    return entity && entity->IsActiveCombatant() ? entity : nullptr;
}

}  // namespace

void FightingSector::OnCreate() {
    fightingLine = GetComponentInParent<FightingLine>(Inactive::Include);
    if (!sectorTrigger) sectorTrigger = GetComponent<Collider>();
    if (const Ref<Collider> trigger = sectorTrigger) {
        Log::Message("Sector [" + GetSceneObject()->Name() + "]: sectorTrigger disabled");
        trigger->SetEnabled(false);
    }
    // A sector first made by being shown stays shown.
    if (!keepActiveOnAwake && !beingShown) SetActiveState(false);
}

Ref<Collider> FightingSector::Trigger() const { return sectorTrigger; }

// sectorIdx has to be set before each call: it is read during registration, and DeInit leaves it
// at -1.
void FightingSector::Init(const Ref<FightingLine>& line) {
    fightingLine = line;
    const Ref<FightingCapturePoint> capturePoint = point;
    if (capturePoint) {
        capturePoint->Init(this);
        capturePoint->SetOwnedByTeam(capturePoint->OwnedByTeamDefault());
        // Subscribing after the default owner is set keeps that first assignment from being
        // reported as a capture.
        capturePoint->OnCapturedByTeam.Add({this, &FightingSector::HandleCapturePointCaptured});
    }
    RegisterOccupants();
    if (const Ref<Collider> trigger = Trigger()) trigger->SetEnabled(true);
    Log::Message(Format("Sector [{0}, {1}]: registered allies: {2}, enemies: {3}", line ? line->lineIdx : -1, sectorIdx,
                        capturePoint ? capturePoint->allies.Count() : 0,
                        capturePoint ? capturePoint->enemies.Count() : 0));
}

// Whoever stood on the point through the pre-fight is already on this sector when the fight begins.
void FightingSector::RegisterOccupants() {
    const Ref<FightingCapturePoint> capturePoint = point;
    const Ref<FightingGameController> controller = Controller();
    const Ref<FightingLine> line = fightingLine;
    if (!capturePoint || !controller) return;
    const int lineIndex = line ? line->lineIdx : -1;
    // The loop runs over a snapshot, so a registration that changes the point's lists cannot
    // disturb it; combatants that are gone by now are skipped.
    for (const Weak<ICombatEntity>& ally : capturePoint->allies.Snapshot())
        if (ally) controller->RegisterTargetNonPersistent(ally, lineIndex, sectorIdx, true);
    for (const Weak<ICombatEntity>& enemy : capturePoint->enemies.Snapshot())
        if (enemy) controller->RegisterTargetNonPersistent(enemy, lineIndex, sectorIdx, true);
}

void FightingSector::DeInit() {
    if (const Ref<Collider> trigger = Trigger()) trigger->SetEnabled(false);
    if (const Ref<FightingCapturePoint> capturePoint = point) {
        // The handler is removed before the point shuts down, so nothing the point raises while
        // doing so reaches the line or the global events.
        capturePoint->OnCapturedByTeam.Remove(this, &FightingSector::HandleCapturePointCaptured);
        capturePoint->DeInit();
    }
    sectorIdx = -1;
}

void FightingSector::SetActiveState(bool isActive) {
    // Activating the object for the first time can run OnCreate inside SetActive. OnCreate reads
    // this flag and leaves the sector shown; without it, the call would hide what it is just
    // showing.
    beingShown = isActive;
    GetSceneObject()->SetActive(isActive);
    beingShown = false;
    if (const Ref<FightingCapturePoint> capturePoint = point) capturePoint->SetActiveState(isActive);
}

// The trigger is asked seen from above, so that a flying or fallen combatant still counts.
bool FightingSector::Contains(Vector3 worldPos) const {
    const Ref<Collider> trigger = sectorTrigger ? Ref<Collider>(sectorTrigger) : GetComponent<Collider>();
    if (trigger) {
        const Bounds bounds = trigger->GetBounds();
        const Vector3 low = bounds.Min();
        const Vector3 high = bounds.Max();
        // Height is ignored and the edges count as inside: for a box from x 0 to 10 and z 0 to 4,
        // the position (10, 50, 4) is contained. A position outside the box can still be accepted
        // by the capture point below.
        if (worldPos.x >= low.x && worldPos.x <= high.x && worldPos.z >= low.z && worldPos.z <= high.z) return true;
    }
    return point && point->ContainsPosition(worldPos);
}

// Only a change to the zombies or to the player is passed on; for other owners neither the line
// nor the global events hear of it.
void FightingSector::HandleCapturePointCaptured(Ref<FightingCapturePoint> capturePoint) {
    if (!capturePoint) return;
    const TeamType team = capturePoint->OwnedByTeam();
    GlobalEventsSystem::Event::Type type;
    if (team == TeamType::WildZombie)
        type = GlobalEventsSystem::Event::Type::FightSectorLost;
    else if (team == TeamType::Player)
        type = GlobalEventsSystem::Event::Type::FightSectorCaptured;
    else
        return;
    const Ref<FightingLine> line = fightingLine;
    if (line) line->HandleSectorWasCaptured(this, team);
    const Ref<FightingGameController> controller = Controller();
    const std::string levelId = controller ? controller->CurrentLevelId() : std::string();
    GlobalEventsSystem::FireTrigger(type, Format("{0}:{1}:{2}", levelId, line ? line->lineIdx : -1, sectorIdx));
}

void FightingSector::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ICombatEntity> entity = CombatantOf(other);
    const Ref<FightingGameController> controller = Controller();
    const Ref<FightingLine> line = fightingLine;
    if (entity && controller)
        controller->RegisterTargetNonPersistent(entity, line ? line->lineIdx : -1, sectorIdx, true);
}

void FightingSector::OnTriggerExit(const Ref<Collider>& other) {
    const Ref<ICombatEntity> entity = CombatantOf(other);
    const Ref<FightingGameController> controller = Controller();
    const Ref<FightingLine> line = fightingLine;
    // Leaving clears the sector but keeps the line, so a combatant between two sectors still
    // counts as being on this line.
    if (entity && controller) controller->UpdateTargetLocation(entity, line ? line->lineIdx : -1, -1);
}

}  // namespace hollowmere
