/*
 * Groups static physics searches that store nothing between calls and answer through out
 * parameters. The player and grid searches for drops share the constants below: ground must lie
 * within ReachableDropElevation of the starting height, and a spot taken by another drop becomes a
 * stack position on top of it.
 */
#pragma once

#include <unordered_set>

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

class DropView;
class Wgo;

// Searches of the physical world: lines of sight for many targets at once, sweeps of fast things, free spots to land
// on, and where a dropped item goes.
class SpecialPhysicsCastUtils {
public:
    static constexpr int POSSIBLE_MASK = 16843008;  // obstacles, drops and landing blockers
    // 2048 + 4096, the bits of ground layer 11 and step layer 12.
    static constexpr int DropGroundMask = 6144;
    static constexpr float DropGroundRayUp = 8.0f;
    // Twice DropGroundRayUp, so a ray that starts 8 above a position ends 8 below it.
    static constexpr float DropGroundRayDistance = 16.0f;
    static constexpr float DropGroundSnapEpsilon = 0.02f;  // placed drops float this far above the ground
    // An obstacle hit this far below the ground still blocks the spot: with ground at 1, a hit at
    // 0.6 blocks and one at 0.4 does not.
    static constexpr float DropObstacleBelowGroundSlack = 0.5f;
    static constexpr float PlayerDropAbovePlayerFallback = 2.0f;
    // Height assumed for a drop that has no collider to measure.
    static constexpr float DropDataStackHeight = 0.5f;
    static constexpr float ReachableDropElevation = 1.5f;

    // Throws for missing lists and for maxHitsPerCommand below 1.
    static void GetLinecastVisibility(Vector3 origin, const List<Vector3>* destinations, int obstacleLayerMask,
                                      List<bool>* visibilityResults, int maxHitsPerCommand);
    static bool GetLineSweepHits(Vector3 previousPosition, Vector3 currentPosition, float radius, int layerMask,
                                 List<RaycastHit>* results, Triggers queryTriggerInteraction = Triggers::Ignore);
    static bool GetBoxLineSweepHits(const Ref<BoxCollider>& boxCollider, Vector3 previousPosition,
                                    Vector3 currentPosition, Quaternion orientation, int layerMask,
                                    List<RaycastHit>* results, Triggers queryTriggerInteraction = Triggers::Ignore,
                                    std::function<bool(const Ref<Collider>&)> passesOver = {});
    static bool GetLineSweepFirstHit(Vector3 previousPosition, Vector3 currentPosition, float radius, int layerMask,
                                     RaycastHit& hit, Triggers queryTriggerInteraction = Triggers::Ignore);
    static void GetSweepTriangleOverlap(const Ref<BoxCollider>& boxCollider, Vector3 currentPosition,
                                        Quaternion currentRotation, Vector3 previousPosition,
                                        Quaternion previousRotation, Vector3 currentEndPoint, Vector3 previousEndPoint,
                                        int layerMask, List<Ref<Collider>>* results,
                                        Triggers queryTriggerInteraction = Triggers::Ignore);
    static void GetSweepTriangleOverlap(const Ref<BoxCollider>& boxCollider, const Ref<Transform>& endPointTransform,
                                        Vector3 previousBoxPosition, Quaternion previousBoxRotation,
                                        Vector3 previousEndPoint, int layerMask, List<Ref<Collider>>* results,
                                        Triggers queryTriggerInteraction = Triggers::Ignore);
    static bool IsOverlappingSomething(Vector3 pos, Vector3 halfExtents, Quaternion orientation);
    static bool GetLandPositionByCapsule(Vector3 centerPos, Vector2 preferredDir, float lookDistance,
                                         float capsuleRadius, float capsuleHeight, Vector3& foundDropPos,
                                         float angleStep = 15, int radialSteps = 3);
    static bool TryGetWgosIntersectedByBuffCollider(const Ref<Wgo>& wgo, bool isParentWorkbench,
                                                    OrderedSet<Ref<Wgo>>& intersectedWgos);

    // Where an item that the player puts down lands. The position is always set; false means it is only a fallback.
    static bool GetPlayerDropPosition(Vector3 playerPos, Vector2 playerDir, Vector3& foundDropPos);
    // True puts a free spot in foundDropPos. After false look at hasDropStack: when it is set,
    // stackOnDropPos holds a place on top of a drop; otherwise both positions are zero.
    static bool GetSpawnPosForBigDropRectangular(Vector3 searchPoint, Vector3 size, float xStepSize, int xStepsCount,
                                                 float zStepSize, int zStepsCount, Vector3& foundDropPos,
                                                 Vector3& stackOnDropPos, bool& hasDropStack,
                                                 const List<Vector3>& occupiedPositions);
    // Tries a single circle and takes no account of other drops, which are neither in its mask nor
    // passed in.
    static bool GetSpawnPosForBigDropRadial(Vector3 searchPoint, float searchRadius, Vector3 size,
                                            Vector3& foundDropPos);
    // Looks straight down at the anchor without testing the space around it. The position is zero
    // after false.
    static bool TryGetFallbackDropPosition(Vector3 anchor, Vector3& foundDropPos);
    // After false snapped holds worldPos unchanged.
    static bool TrySnapDropPosToTopmostGround(Vector3 worldPos, Vector3& snapped);
    // bestHit is left untouched when false is returned.
    static bool TryGetTopmostGroundHit(Vector3 worldPos, RaycastHit& bestHit);
    static bool IsReachableDropElevation(float anchorY, float foundGroundY);
    // Ignores height and compares with a squared radius; a position exactly at the radius still
    // counts.
    static bool IsOccupiedByDropPosition(Vector3 candidate, const List<Vector3>& occupiedPositions,
                                         float occupyRadiusSq);
    // Gives zero when no position is in range, which cannot be told from a real one, so ask
    // IsOccupiedByDropPosition with the same arguments first.
    static Vector3 GetHighestOccupiedDrop(Vector3 candidate, const List<Vector3>& occupiedPositions,
                                          float occupyRadiusSq);
    static Vector3 GetStackedDropPosition(const Ref<Collider>& dropCollider);
    // For callers that have a position but no collider: looks for a drop nearby and adds
    // DropDataStackHeight when there is none.
    static Vector3 GetStackedDropPosition(Vector3 dropPosition);
    static Ref<Collider> FindDropColliderNear(Vector3 dropPosition);
    // Either argument may be null; with nothing to measure the result is -Math::INFINITE.
    static float GetDropTopY(const Ref<DropView>& view, const Ref<Collider>& dropCollider);
    static Vector3 DropAnchor(const Ref<Collider>& dropCollider);
    static bool IsPreferredDrop(const Ref<Collider>& candidate, const Ref<Collider>& current);
    static Ref<Collider> HigherDropCollider(const Ref<Collider>& first, const Ref<Collider>& second);
    static bool TryFindSupportingDrop(const List<RaycastHit>& hits, float groundY, Ref<Collider>& dropCollider);
    // anchorY is the height from which reach is measured. groundPos is written on success only.
    static bool TryGetReachablePlayerDropGround(const List<RaycastHit>& hits, Vector3 castCenter, float anchorY,
                                                Vector3& groundPos);
    static bool IsObstacleOrWaterBlockingDrop(const List<RaycastHit>& hits, float groundY);
    static bool OverlapsLandingBlocker(Vector3 pos, Vector3 halfExtents);
    static bool TryGetOverlappingDrop(Vector3 pos, Vector3 halfExtents, Ref<Collider>& dropCollider);
};

}  // namespace hollowmere
