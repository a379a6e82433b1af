/*
 * Follows a world object's position changes while its movement part is moving and passes each new
 * position to the base adjustment, with GetRecastGraph narrowing the graph to the object's own
 * world. It also lifts a zombie that cannot put its item away onto a step: Init raises a flag,
 * OnEnable starts a routine, and the routine retries for a few frames until
 * AlignWaitingZombieToStep reports that it is done. Both jobs work on wgoData, so Init has to come
 * first.
 */
#include "game/world/objects/WgoMovementAdjustComponent.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/graphs/SceneGraphsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(WgoMovementAdjustComponent, MovementAdjustComponentBase) {}

namespace {

constexpr float STEP_MIN_RISE = 0.02f;
// The ray starts 1 above the object, so a length of 3 reaches 2 below it; IsStepRise then drops
// hits that are not above the object's position.
constexpr float STEP_RAY_LENGTH = 3.0f;
// A normal with y = 0.5 belongs to a slope of 60 degrees; a steeper surface is not taken as a
// step.
constexpr float STEP_MIN_NORMAL_Y = 0.5f;
constexpr int ALIGNMENT_ATTEMPTS = 3;
constexpr int STEP_LAYERS =
    MireConsts::Layers::OBSTACLES_MASK | MireConsts::Layers::GROUND_MASK | MireConsts::Layers::STEP_MASK;

bool IsStepRise(float rise) {
    return rise > STEP_MIN_RISE && rise <= WgoMovementAdjustComponent::WAITING_STEP_LIFT_MAX;
}

}  // namespace

void WgoMovementAdjustComponent::Init(Ref<IMovable> movable) {
    const Ref<WgoData> record = As<WgoData>(movable);
    if (!record) {
        Log::Error("Wrong IMovable type");
        return;
    }
    // The old listener must go before wgoData is replaced, since ListenForMoves removes it from
    // whatever record wgoData holds.
    if (wgoData) ListenForMoves(false);
    wgoData = record;
    ListenForMoves(true);
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(record);
    if (zombie && IsWaitingForInventorySpace(zombie)) alignWaitingZombieOnEnable = true;
}

void WgoMovementAdjustComponent::DeInit() {
    alignWaitingZombieOnEnable = false;
    StopAlignment();
    if (!wgoData) {
        Log::Warning("MovementAdjustComponent: Data is null");
        return;
    }
    ListenForMoves(false);
}

void WgoMovementAdjustComponent::SetAdjustmentActive(bool active) {
    if (IsEnabled() == active) return;
    if (wgoData) ListenForMoves(active);
    SetEnabled(active);
}

void WgoMovementAdjustComponent::HandleMovementComponentMade() {
    if (wgoData) ListenForMoves(wantsMoves);
}

// Only a record with a movement part moves on its own, so until it has one there are no moves to follow.
void WgoMovementAdjustComponent::ListenForMoves(bool wanted) {
    // The wish is kept even without a movement part, so HandleMovementComponentMade can repeat it
    // later; the comparison with isListeningForMoves keeps a repeat from adding the listener
    // twice. Callers check wgoData first.
    wantsMoves = wanted;
    const bool listen = wanted && wgoData->MovementComponentIfMade();
    if (listen == isListeningForMoves) return;
    isListeningForMoves = listen;
    if (listen) {
        wgoData->OnPositionChanged.Add(this, Method<&WgoMovementAdjustComponent::UpdatePosIfMoving>);
    } else {
        wgoData->OnPositionChanged.Remove(this, Method<&WgoMovementAdjustComponent::UpdatePosIfMoving>);
    }
}

void WgoMovementAdjustComponent::UpdatePosIfMoving(Vector3 newPos) {
    if (!wgoData) return;
    const Ref<MovementComponent> movement = wgoData->MovementComponentIfMade();
    if (movement && movement->IsMoving()) UpdatePos(newPos);
}

Ref<NavMeshGraph> WgoMovementAdjustComponent::GetRecastGraph() {
    if (!wgoData || wgoData->WorldId().empty()) return MovementAdjustComponentBase::GetRecastGraph();
    // The index is looked up once per world id. A world without a graph is remembered as -1 and
    // gives null below.
    if (wgoData->WorldId() != cachedGraphWorldId) {
        cachedGraphWorldId = wgoData->WorldId();
        const Ref<GraphHelper> helper = GraphHelper::Instance();
        const Ref<SceneGraphsData> table = helper ? helper->GetSceneGraphsData() : nullptr;
        const List<int> slots = table ? table->GetRecastGraphIndexByWorldId(cachedGraphWorldId) : List<int>();
        cachedGraphIndex = slots.IsEmpty() ? -1 : slots[0];
    }
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!pathfinder || cachedGraphIndex < 0) return nullptr;
    return As<NavMeshGraph>(pathfinder->GraphAt(cachedGraphIndex));
}

bool WgoMovementAdjustComponent::IsWaitingForInventorySpace(const Ref<ZombieWgoData>& zombie) {
    switch (zombie->GetZombieType()) {
        case ZombieType::Caretaker: return zombie->CaretakerState() == ZombieCaretakerState::CanNotPutItemToInventory;
        case ZombieType::Gardener: return zombie->GardenerState() == ZombieGardenerState::CanNotPutItemToInventory;
        case ZombieType::ConveyorTransporter:
            return zombie->ConveyorTransporterState() == ZombieConveyorTransporterState::CanNotPutItemToInventory;
        default: return false;
    }
}

bool WgoMovementAdjustComponent::TryGetStepSurfaceY(Vector3 position, float& surfaceY) {
    surfaceY = position.y;
    if (const Ref<NavMeshGraph> graph = GetRecastGraph()) {
        // For an object at y = 1.0, a node at 1.3 and within 0.2 sideways is a rise of 0.3 and is
        // taken; one at 1.01 is below STEP_MIN_RISE and leaves the decision to the ray.
        const Vector3 above = position + Vector3(0, WAITING_STEP_LIFT_MAX, 0);
        const NearestNode nearest = graph->GetNearest(above, {.fromAbove = true, .maxDistance = WAITING_STEP_LIFT_MAX});
        const bool close =
            nearest && Vector2::Distance(nearest.position.XZ(), position.XZ()) <= WAITING_STEP_XZ_TOLERANCE;
        if (close && IsStepRise(nearest.position.y - position.y)) {
            surfaceY = nearest.position.y;
            return true;
        }
    }
    const Vector3 origin = position + Vector3(0, WAITING_STEP_CAST_UP, 0);
    const Physics::Hit hit = Physics::Raycast(origin, Vector3::DOWN, STEP_RAY_LENGTH, QueryFilter(STEP_LAYERS));
    if (!hit || hit->normal.y < STEP_MIN_NORMAL_Y || !IsStepRise(hit->point.y - position.y)) return false;
    surfaceY = hit->point.y;
    return true;
}

bool WgoMovementAdjustComponent::AlignWaitingZombieToStep() {
    if (aligningHeight || !wgoData) return true;
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(wgoData);
    if (!zombie || !IsWaitingForInventorySpace(zombie)) return true;

    const Vector3 position = wgoData->Position();
    float stepY = 0;
    if (!TryGetStepSurfaceY(position, stepY)) return false;
    // Setting the position can call listeners; while the flag is up, a nested call returns at once
    // instead of aligning again.
    aligningHeight = true;
    wgoData->SetPosition(position.WithY(stepY));
    aligningHeight = false;
    return true;
}

Routine WgoMovementAdjustComponent::AlignWaitingZombie() {
    co_await NextFrame();
    // Tries on up to three successive frames, as false means that no step surface was found. The
    // wait before the loop also lets OnEnable store the handle before the end of the routine
    // clears it.
    for (int failed = 0; alignWaitingZombieOnEnable && !AlignWaitingZombieToStep();) {
        if (++failed >= ALIGNMENT_ATTEMPTS) break;
        co_await NextFrame();
    }
    alignWaitingZombieRoutine = {};
    alignWaitingZombieOnEnable = false;
}

void WgoMovementAdjustComponent::StopAlignment() {
    if (!alignWaitingZombieRoutine) return;
    StopRoutine(alignWaitingZombieRoutine);
    alignWaitingZombieRoutine = {};
}

void WgoMovementAdjustComponent::OnEnable() {
    if (alignWaitingZombieOnEnable && !alignWaitingZombieRoutine)
        alignWaitingZombieRoutine = StartRoutine(AlignWaitingZombie());
}

// The flag survives disabling, so an alignment cut short here starts anew at the next OnEnable;
// DeInit clears the flag as well.
void WgoMovementAdjustComponent::OnDisable() { StopAlignment(); }

void WgoMovementAdjustComponent::OnDestroy() { DeInit(); }

}  // namespace hollowmere
