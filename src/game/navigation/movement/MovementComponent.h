#pragma once

#include "engine/navigation/Path.h"
#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/navigation/movement/MovementData.h"
#include "game/navigation/movement/MovementType.h"
#include "game/navigation/physics/DockPointData.h"

namespace engine {
class PathRequester;
}  // namespace engine

namespace hollowmere {

class IMovable;
class NPCPointOfInterestData;

// Walks an IMovable to a target, shared by everything that walks by itself. It is saved with the thing it moves, and
// while walking it is stepped by the movement system.
class MovementComponent : public Object {
public:
    enum class Status { None, PathBuilding, Moving };
    enum class CompletionState { None, Success, Fail, Canceled };
    enum class StartPathResult { Started, AlreadyAtDestinationPoint, IncorrectMovementType, FailedToFindPath };
    enum class DestinationType { Position, DockPoint, PointOfInterest };

    // How far a walk over the GD point graph may be from its first and last node before it jumps there instead.
    struct GDGraphLegSettings {
        float maxStartLeg = 10;
        float maxFinalLeg = 3;
        bool teleportOverLongLegs = true;

        static const GDGraphLegSettings Default;
        static const GDGraphLegSettings WalkOnly;
    };

    using Graph = MireConsts::Navigation::Graph;
    using FinishCallback = Callback<void()>;
    using SpeedCallback = Callback<void(float)>;
    using DirectionCallback = Callback<void(Vector2)>;
    using LengthCallback = Callback<void(float)>;

    // A waypoint counts as reached within this distance.
    static constexpr float TARGET_OFFSET = 0.1f;
    static constexpr float TARGET_OFFSET_SQR = 0.010000001f;
    // Exact arrival, measured on the ground.
    static constexpr float EXACT_DEST_OFFSET_SQR = 1.0000001e-6f;
    static constexpr int MAX_PATH_ADVANCE_ITERATIONS = 64;
    static constexpr float GRAPH_ANCHOR_ROUTE_TOLERANCE = 0.05f;

    Event<float> OnMovementStarted;
    Event<> OnMovementStopped;

    // Binds the thing, and resumes a walk that was saved.
    void Init(Ref<IMovable> movableObject);
    void DeInit();
    void SetCallbacks(SpeedCallback onStart, FinishCallback onFinish, DirectionCallback onDirection);
    void SetGDGraphLegSettings(GDGraphLegSettings settings) { gdGraphLegSettings = settings; }
    // Called once, with the length of the next path that is calculated.
    void SetOnPathLengthReady(LengthCallback callback) { onPathLengthReady = std::move(callback); }

    StartPathResult StartPath(Vector3 endPos, std::string startWorldId, std::string destinationWorldId,
                              MovementType type, float speed, std::string onPathCompleteEvent = {},
                              FinishCallback onFinish = {}, Ref<PathRequester> customSeeker = {},
                              DestinationType destination = DestinationType::Position);
    StartPathResult StartPath(Vector3 endPos, Ref<DockPointData::Baked> endDockPointData, std::string startWorldId,
                              std::string destinationWorldId, MovementType type, float speed,
                              std::string onPathCompleteEvent = {}, FinishCallback onFinish = {},
                              Ref<PathRequester> customSeeker = {});
    StartPathResult StartPath(Ref<NPCPointOfInterestData> targetPoint, float speed);
    StartPathResult StartPath(Vector3 endPos, GraphMask mask, std::string startWorldId, float speed,
                              std::string onPathCompleteEvent = {}, FinishCallback onFinish = {},
                              DestinationType destination = DestinationType::Position);
    StartPathResult StartPath(Vector3 endPos, Graph graph, std::string startWorldId, float speed,
                              std::string onPathCompleteEvent = {}, FinishCallback onFinish = {},
                              DestinationType destination = DestinationType::Position);
    StartPathResult StartPath(Vector3 endPos, Ref<DockPointData::Baked> endDockPointData, GraphMask mask,
                              std::string startWorldId, float speed, std::string onPathCompleteEvent = {},
                              FinishCallback onFinish = {});
    StartPathResult StartPath(Vector3 endPos, Ref<DockPointData::Baked> endDockPointData, Graph graph,
                              std::string startWorldId, float speed, std::string onPathCompleteEvent = {},
                              FinishCallback onFinish = {});

    // Ends the walk in any state, also when idle, as canceled.
    void ForceStop();
    // One step of the walk; the movement system calls it for every mover that walks.
    void Update(float deltaTime);

    bool IsMoving() const { return status == Status::Moving; }
    Status GetStatus() const { return status; }
    CompletionState Completion() const { return completionState; }
    DestinationType TypeDestination() const { return destinationType; }
    const std::string& OnPathCompleteEvent() const { return onPathCompleteEvent; }
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) { isPaused = value; }
    bool UsesExactRequestedDestination() const;
    GDGraphLegSettings GDGraphLegs() const { return gdGraphLegSettings.value_or(GDGraphLegSettings::Default); }
    Vector3 EndPos() const { return endPos; }
    const std::string& CurrentWorldId() const { return currentWorldId; }
    float Speed() const { return speed; }
    const List<Ref<MovementData>>& Legs() const { return movementData; }

    int CurrentMovementDataIndex() const { return currentMovementDataIndex; }
    void SetCurrentMovementDataIndex(int value);
    int CurrentPathTargetIndex() const { return currentPathTargetIndex; }
    void SetCurrentPathTargetIndex(int value);
    bool IsValidPathTargetIndex(int index) const;

    bool ShouldRegisterInMovementSystem() const { return status == Status::Moving; }
    bool IsOnFinalDestinationWaypoint() const;
    bool CheckPathCalculationState(const Ref<NavPath>&) const { return true; }
    bool HasStep() const { return static_cast<bool>(moveMethod); }
    // Path answers come here; an answer for an older walk is dropped.
    void OnPathCalculatedIfCurrent(std::uint32_t requestId, Ref<NavPath> path);

    // The steps of a walk; UpdatePathData picks the one for the mode.
    void UpdatePathData();
    void MoveDirect(float deltaTime);
    void MoveAStar(float deltaTime);

private:
    REFLECTED(MovementComponent);

    enum class PathCalculation { Started, CannotStart };

    bool IsAtDestination(Vector3 destination, MovementType type) const;
    void PrepareNewWalk();
    std::optional<Vector3> FindGraphAnchor() const;
    PathCalculation StartPathCalculation();
    PathCalculation StartRecastCalculation();
    PathCalculation StartGDGraphCalculation();
    PathCalculation StartWorldZoneCalculation();
    void StartDirectMovement();
    void OnPointListPathCalculated(Ref<NavPath> path);
    void OnGDPathCalculated(Ref<NavPath> path);
    bool TryTeleportOverFinalLeg(const Ref<NavPath>& path, float& finalLeg);
    void TeleportOverStartLeg(const Ref<NavPath>& path);
    void TeleportToDestination(PathState state);
    void StartMovingAlongPath(float pathLength);
    void BuildLegs();
    void BuildLegsFromNodes();
    void AppendDestinationToLastLeg();
    void JoinMovementSystem();
    void LeaveMovementSystem();
    void FinishCallbacks();
    void OnReachedDestination();
    void OnReachFailure();
    void LogCalculationError() const;
    std::string ObjectId() const;

    // Following the legs.
    bool RequiresExactArrival() const;
    bool IsAtWaypoint(Vector3 position, bool exact) const;
    bool StepTowardWaypoint(float& remaining, bool exact);
    bool ProcessWaypointTransitions(bool exact);
    void EnterNextLeg();
    void CheckDirectionChange(Vector2 previous, Vector2 current);

    Weak<IMovable> assignedMovableObject;
    List<Ref<MovementData>> movementData;
    DestinationType destinationType = DestinationType::Position;
    Status status = Status::None;
    CompletionState completionState = CompletionState::None;
    int currentMovementDataIndex = 0;
    int currentPathTargetIndex = 0;
    Vector3 startPos;
    Vector3 endPos;  // the real end of the path in Recast and WorldZone walks
    Ref<DockPointData::Baked> endDockPointData;
    Ref<NPCPointOfInterestData> targetPointOfInterest;
    std::string startWorldId;
    std::string endWorldId;
    std::string currentWorldId;
    float speed = 0;
    MovementType movementType = MovementType::None;
    std::string onPathCompleteEvent;
    GraphMask graphMask = NO_GRAPHS;  // WorldZone walks
    bool useVectorPathAsSource = false;
    bool isPaused = false;
    bool teleportToDestinationAtPathEnd = false;
    bool useGraphAnchor = false;
    Vector3 graphAnchor;
    FinishCallback onFinishPath;
    Ref<NavPath> wholePath;
    Weak<PathRequester> seeker;
    Vector3 currentPathTarget;
    Ref<MovementData> currentMovementData;
    int movementDataCount = 0;  // index of the last leg
    int partialPathCount = 0;   // index of the last waypoint of the current leg
    Callback<void(float)> moveMethod;
    Vector2 prevDirection;
    SpeedCallback onStartAction;
    FinishCallback onFinishAction;
    DirectionCallback onDirectionChange;
    LengthCallback onPathLengthReady;
    std::uint32_t pathRequestId = 0;
    std::optional<GDGraphLegSettings> gdGraphLegSettings;
};

}  // namespace hollowmere
