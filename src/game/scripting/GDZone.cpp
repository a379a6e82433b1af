/*
 * Turns the player's passages through a zone into script starts and tagged global events. Entering
 * sets a flag and records the position; leaving first probes for another volume of the same zone,
 * then runs the exit script and the crossing scripts that fit the displacement since entry. The
 * flag makes a zone of several colliders count as one, so a passage between its volumes is neither
 * a new entry nor an exit.
 */
#include "game/scripting/GDZone.h"

#include "engine/graphs/FlowGraph.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/D.h"
#include "game/player/body/IPhysicallyMutable.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/scripting/GameScriptUtility.h"
#include "game/scripting/GlobalScriptsManager.h"

namespace hollowmere {

REFLECT(GDZone::GDZoneEvent) { FIELD(flowScript); }
REFLECT_ENUM(GDZone::DistanceType);

REFLECT(GDZone, Behaviour) {
    FIELD(customTag);
    FIELD(onEnter);
    FIELD(onExit);
    FIELD(onCrossedToRight);
    FIELD(onCrossedToLeft);
    FIELD(onCrossedToUp);
    FIELD(onCrossedToDown);
    FIELD(distanceCounter);
    FIELD(distP1);
    FIELD(distP2);
    FIELD(distSize);
    FIELD(distFadeSize);
}

namespace {

constexpr float TILE = 48;
// The probe for the other volumes of a zone starts this far below the player and runs twice as far up.
constexpr float PROBE_DEPTH = 100;
constexpr int PROBE_HITS = 5;

using EventType = GlobalEventsSystem::Event::Type;

}  // namespace

bool GDZone::CarriesAudiblePlayer(const Ref<SceneObject>& object) {
    // Both trigger handlers use this test, so a muted body neither enters nor leaves a zone.
    if (!object || object->Layer() != PLAYER_LAYER) return false;
    const Ref<IPhysicallyMutable> body = object->GetComponentInChildren<IPhysicallyMutable>();
    return body && !body->IsMuted();
}

void GDZone::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<SceneObject> entering = other ? other->GetSceneObject() : nullptr;
    // Touching a second volume while inside returns here, so enterPoint keeps the position of the
    // first entry.
    if (isPlayerInside || !CarriesAudiblePlayer(entering)) return;

    isPlayerInside = true;
    enterPoint = entering->GetTransform()->Position();
    D::LogColor(Format("[GDZone] [{0}]: the player entered", GetSceneObject()->Name()), SCRIPT_EVENT_COLOR, this);
    Run(onEnter);
    if (!customTag.empty()) GlobalEventsSystem::FireTrigger(EventType::PlayerEnterGDZone, customTag);
}

void GDZone::OnTriggerExit(const Ref<Collider>& other) {
    const Ref<SceneObject> leaving = other ? other->GetSceneObject() : nullptr;
    if (!isPlayerInside || !CarriesAudiblePlayer(leaving)) return;
    const Vector3 position = leaving->GetTransform()->Position();
    // Returning before the flag is cleared keeps the passage open until the last volume is left.
    if (StillStandsInAnotherVolume(position)) return;

    isPlayerInside = false;
    const Vector3 difference = position - enterPoint;
    D::LogColor(Format("[GDZone] [{0}]: the player left, diff_vector = {1}", GetSceneObject()->Name(), difference),
                SCRIPT_EVENT_COLOR, this);
    Run(onExit);
    RunCrossings(difference);
    if (!customTag.empty()) GlobalEventsSystem::FireTrigger(EventType::PlayerExitGDZone, customTag);
}

bool GDZone::StillStandsInAnotherVolume(Vector3 position) const {
    // For a player at height 10 the ray starts at -90 and ends at 110, covering 100 units either
    // way.
    const Vector3 below = position - Vector3(0, PROBE_DEPTH, 0);
    const QueryFilter zonesOnly(1 << ZONE_LAYER, Triggers::Collide, PROBE_HITS);
    const List<RaycastHit> hits = Physics::RaycastAll(below, Vector3(0, 1, 0), 2 * PROBE_DEPTH, zonesOnly);
    return hits.Any([this](const RaycastHit& hit) {
        // Volumes of other zones that overlap this one do not count.
        return hit.collider && hit.collider->GetSceneObject()->GetComponentInParent<GDZone>() == this;
    });
}

void GDZone::RunCrossings(Vector3 difference) {
    // Doubling the displacement sets the threshold at half the minimum size, 50 units. The axes
    // are tested separately, so (60, 0, -55) runs both right and up, while exactly 50 runs neither
    // side.
    if (2 * difference.x > COLLIDER_MIN_SIZE) Run(onCrossedToRight);
    if (2 * difference.x < -COLLIDER_MIN_SIZE) Run(onCrossedToLeft);
    if (2 * difference.z > COLLIDER_MIN_SIZE) Run(onCrossedToDown);
    if (2 * difference.z < -COLLIDER_MIN_SIZE) Run(onCrossedToUp);
}

// A zone never starts a second copy of a script that still runs from an earlier passage.
void GDZone::Run(const GDZoneEvent& zoneEvent) {
    const Ref<FlowGraph> graph = zoneEvent.flowScript;
    // The lookup goes by graph name, so zones that share a graph also share this check.
    if (!graph || GlobalScriptsManager::HasFlowScript(graph->Name())) return;
    GlobalScriptsManager::RunFlowScript(graph, {}, FlowScriptLoadMode::DeserializeOnInit);
}

void GDZone::RecalculateBounds() {
    const Vector3 position = GetTransform()->Position();
    // The ends are given in tiles, so a distP1 of (2, 0) lies 96 units along x from the zone.
    p1 = position + Vector3(distP1.x, distP1.y, 0) * TILE;
    p2 = position + Vector3(distP2.x, distP2.y, 0) * TILE;
    const Vector3 line = p2 - p1;
    // Coinciding ends have no direction; the zero vector avoids dividing by a length near zero.
    lineDirection = line.Magnitude() > 1e-5f ? line.Normalized() : Vector3();
    // The line lies in the xy plane, so turning the z axis a quarter around it gives the sideways
    // direction in that plane: for a line along x, one along y.
    perpendicular = Quaternion::AngleAxis(90, lineDirection) * Vector3(0, 0, 1);
    const Vector3 halfWidth = perpendicular * distSize * TILE;
    // The corners run around the band in order, one side out and the other back. A distSize of 1
    // makes it 48 units wide on each side of the line.
    innerPoly = {p1 + halfWidth, p2 + halfWidth, p2 - halfWidth, p1 - halfWidth};
}

}  // namespace hollowmere
