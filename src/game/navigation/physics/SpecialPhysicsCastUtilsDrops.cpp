/*
 * Finds landing spots by casting a box of the item's size down at a series of candidates and
 * judging the hits. The player search walks rings around the player, the rectangular search a grid
 * from its middle outwards, the radial search one circle. The first free spot ends a search,
 * though the player search prefers one that no crown hides. The player and rectangular searches
 * also remember a place on top of a drop and offer it when no free spot turns up. They share the
 * helpers for ground, reach and the highest drop, so a change to one of these shifts the results
 * of both.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/MireConsts.h"
#include "game/environment/WaterComponentTag.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/world/objects/Object3DTransparencyOccluder.h"

// Where things that are put down in the world land: on reachable ground, clear of walls, water and other objects, and
// on top of another drop when the ground is full.

namespace hollowmere {

namespace {

constexpr int OBSTACLE_LAYER = 8;
constexpr int PLAYER_LAYER = 10;
constexpr int GROUND_LAYER = 11;
constexpr int STEP_LAYER = 12;
constexpr int DROP_LAYER = 16;
constexpr int DROP_CAST_MASK = 72960;           // obstacles, the player, ground, steps and drops
constexpr int FALLBACK_RAY_MASK = 71936;        // obstacles, ground, steps and drops
constexpr int RADIAL_CAST_MASK = 7424;          // obstacles, the player, ground and steps
constexpr int LANDING_BLOCKER_MASK = 16777472;  // obstacles and landing blockers
constexpr int PLAYER_SIGHT_MASK = 3328;         // obstacles, the player and ground
// Serves as the lift of the box in the grid and circle searches and as the length of the cast in
// CastDown. Those two therefore see down to the search height and half a box further, while the
// player search, lifted by 2, sees 3 below the player and half a box further.
constexpr float CAST_RISE = 5;
constexpr float PLAYER_CAST_RISE = 2;
constexpr float SIGHT_RISE = 0.6f;
// Tops closer than this count as level, so rounding does not decide between two drops.
constexpr float SAME_TOP = 0.001f;
constexpr float NEAR_DROP_RADIUS = 0.35f;
constexpr float NEAR_DROP_RISE = 0.25f;
// Squared, so it stands for a horizontal distance of 0.5.
constexpr float NEAR_DROP_SQR_DISTANCE = 0.25f;
constexpr int PLAYER_DROP_DIRECTIONS = 24;
constexpr float PLAYER_DROP_ANGLE_STEP = 15;

int LayerOf(const Ref<Collider>& collider) { return collider->GetSceneObject()->Layer(); }
bool IsGround(const Ref<Collider>& collider) {
    return LayerOf(collider) == GROUND_LAYER || LayerOf(collider) == STEP_LAYER;
}
bool IsDropCollider(const Ref<Collider>& collider) { return LayerOf(collider) == DROP_LAYER; }
Ref<DropView> DropViewOf(const Ref<Collider>& collider) { return collider->GetComponentInParent<DropView>(); }

Vector3 PlayerDropHalfExtents() { return MireConsts::BIG_DROP_COLLIDER_SIZE * 0.5f; }

// Thirteen distances from 0.75 to 1.95, which with 24 directions make up to 312 candidates. The
// order matters, since the search takes the first spot that fits.
List<float> PlayerDropDistances() {
    List<float> distances;
    for (int step = 0; step <= 12; ++step) distances.Add(0.75f + 0.1f * static_cast<float>(step));
    return distances;
}

// 0, -15, +15, -30, +30 ... +165, -180 degrees.
float PlayerDropAngle(int index) {
    if (index == 0) return 0;
    return index % 2 == 1 ? -PLAYER_DROP_ANGLE_STEP * static_cast<float>(index + 1) / 2
                          : PLAYER_DROP_ANGLE_STEP * static_cast<float>(index) / 2;
}

// Whether a tree's crown hides a big drop lying there from the camera.
bool IsUnderACrown(Vector3 landing) {
    constexpr float DROP_HEIGHT = 0.3f;
    constexpr float DROP_RADIUS = 0.3f;
    constexpr float SIGHT_DISTANCE = 10;
    const Vector3 low = landing + Vector3(0, DROP_RADIUS, 0);
    return Object3DTransparencyOccluder::IsHiddenFromTheCamera(low, low + Vector3(0, DROP_HEIGHT, 0), DROP_RADIUS,
                                                               SIGHT_DISTANCE);
}

List<RaycastHit> CastDown(Vector3 center, Vector3 halfExtents, int mask, bool manyFaces, int maxHits) {
    QueryFilter filter(mask, Triggers::Ignore, maxHits);
    filter.backFaces = true;
    filter.manyHitsPerMesh = manyFaces;
    return Physics::BoxCastAll(center, halfExtents, {}, Vector3::DOWN, CAST_RISE, filter);
}

}  // namespace

// The limit itself still counts: from a height of 2, ground at 3.5 or 0.5 is reachable and ground
// at 3.6 is not.
bool SpecialPhysicsCastUtils::IsReachableDropElevation(float anchorY, float foundGroundY) {
    return Math::Abs(anchorY - foundGroundY) <= ReachableDropElevation;
}

bool SpecialPhysicsCastUtils::IsOccupiedByDropPosition(Vector3 candidate, const List<Vector3>& occupiedPositions,
                                                       float occupyRadiusSq) {
    return occupiedPositions.Any(
        [&](Vector3 occupied) { return (occupied - candidate).WithY(0).SqrMagnitude() <= occupyRadiusSq; });
}

Vector3 SpecialPhysicsCastUtils::GetHighestOccupiedDrop(Vector3 candidate, const List<Vector3>& occupiedPositions,
                                                        float occupyRadiusSq) {
    std::optional<Vector3> highest;
    for (Vector3 occupied : occupiedPositions) {
        if ((occupied - candidate).WithY(0).SqrMagnitude() > occupyRadiusSq) continue;
        // A later position must be strictly higher, so the earlier one in the list wins a tie.
        if (!highest || occupied.y > highest->y) highest = occupied;
    }
    return highest.value_or(Vector3::ZERO);
}

// Prefers the position held by the drop's data; the centre of the bounds serves for a collider
// without a view or without data.
Vector3 SpecialPhysicsCastUtils::DropAnchor(const Ref<Collider>& dropCollider) {
    const Ref<DropView> view = DropViewOf(dropCollider);
    if (view && view->Data()) return view->Data()->Position();
    return dropCollider->GetBounds().center;
}

// The passed collider counts as it is, while those found under the view must be enabled and solid.
// The data height is used when neither gives a top: data at height 1 then yields 1.5.
float SpecialPhysicsCastUtils::GetDropTopY(const Ref<DropView>& view, const Ref<Collider>& dropCollider) {
    float top = -Math::INFINITE;
    if (dropCollider) top = dropCollider->GetBounds().Max().y;
    if (view) {
        for (const Ref<Collider>& collider : view->GetComponentsInChildren<Collider>()) {
            if (collider->IsEnabled() && !collider->IsTrigger()) top = Math::Max(top, collider->GetBounds().Max().y);
        }
    }
    if (top == -Math::INFINITE && view && view->Data()) top = view->Data()->Position().y + DropDataStackHeight;
    return top;
}

// A null candidate loses and a null current gives way, so a loop can start from null. Level tops
// are settled by the smaller x, then the smaller z, then the smaller instance id, which keeps the
// choice from depending on the order in which physics reports colliders.
bool SpecialPhysicsCastUtils::IsPreferredDrop(const Ref<Collider>& candidate, const Ref<Collider>& current) {
    if (!candidate) return false;
    if (!current) return true;
    const float candidateTop = candidate->GetBounds().Max().y;
    const float currentTop = current->GetBounds().Max().y;
    if (Math::Abs(candidateTop - currentTop) > SAME_TOP) return candidateTop > currentTop;
    const Vector3 a = DropAnchor(candidate);
    const Vector3 b = DropAnchor(current);
    if (a.x != b.x) return a.x < b.x;
    if (a.z != b.z) return a.z < b.z;
    return candidate->InstanceId() < current->InstanceId();
}

// Either side may be null; with both null the result is null.
Ref<Collider> SpecialPhysicsCastUtils::HigherDropCollider(const Ref<Collider>& first, const Ref<Collider>& second) {
    return IsPreferredDrop(first, second) ? first : second;
}

// The item goes over the drop's anchor, a little above its highest part: a top at 1.2 gives a
// height of 1.22.
Vector3 SpecialPhysicsCastUtils::GetStackedDropPosition(const Ref<Collider>& dropCollider) {
    const Vector3 anchor = DropAnchor(dropCollider);
    return anchor.WithY(GetDropTopY(DropViewOf(dropCollider), dropCollider) + DropGroundSnapEpsilon);
}

// The sphere only gathers candidates; the match is made on their anchors, which must lie within
// 0.5 horizontally. The nearest wins, and among equally near ones the highest, so in a pile the
// upper drop is chosen.
Ref<Collider> SpecialPhysicsCastUtils::FindDropColliderNear(Vector3 dropPosition) {
    const List<Ref<Collider>> near = Physics::OverlapSphere(
        dropPosition + Vector3(0, NEAR_DROP_RISE, 0), NEAR_DROP_RADIUS, QueryFilter(1 << DROP_LAYER, Triggers::Ignore));
    Ref<Collider> best;
    float bestDistance = Math::INFINITE;
    for (const Ref<Collider>& collider : near) {
        const float distance = (DropAnchor(collider) - dropPosition).WithY(0).SqrMagnitude();
        if (distance > NEAR_DROP_SQR_DISTANCE) continue;
        const bool nearer = distance < bestDistance - 1e-4f;
        // While best is null, bestDistance is infinite and nearer is true, so this condition stops
        // before it reads best.
        const bool asNearButHigher = !nearer && Math::Abs(distance - bestDistance) <= 1e-4f &&
                                     collider->GetBounds().Max().y > best->GetBounds().Max().y;
        if (!best || nearer || asNearButHigher) {
            best = collider;
            bestDistance = Math::Min(distance, bestDistance);
        }
    }
    return best;
}

Vector3 SpecialPhysicsCastUtils::GetStackedDropPosition(Vector3 dropPosition) {
    const Ref<Collider> drop = FindDropColliderNear(dropPosition);
    return drop ? GetStackedDropPosition(drop) : dropPosition + Vector3(0, DropDataStackHeight, 0);
}

// Colliders that belong to a drop are skipped, so that an item lying on the ground is not taken
// for the ground itself.
bool SpecialPhysicsCastUtils::TryGetTopmostGroundHit(Vector3 worldPos, RaycastHit& bestHit) {
    const List<RaycastHit> hits =
        Physics::RaycastAll(worldPos + Vector3(0, DropGroundRayUp, 0), Vector3::DOWN, DropGroundRayDistance,
                            QueryFilter(DropGroundMask, Triggers::Ignore));
    for (const RaycastHit& hit : hits) {
        if (hit.collider && !DropViewOf(hit.collider)) {
            bestHit = hit;
            return true;
        }
    }
    return false;
}

bool SpecialPhysicsCastUtils::TrySnapDropPosToTopmostGround(Vector3 worldPos, Vector3& snapped) {
    snapped = worldPos;
    RaycastHit hit;
    if (!TryGetTopmostGroundHit(worldPos, hit)) return false;
    // The lift shrinks with the slope: 0.02 on level ground, 0.01 where normal.y is 0.5.
    snapped = worldPos.WithY(hit.point.y + hit.normal.y * DropGroundSnapEpsilon);
    return true;
}

// Less strict than the searches that try it last. Ground is accepted at whatever height the ray
// meets it, an obstacle when it is hit no more than 1.5 above the anchor, and a drop when its own
// anchor is no higher than that. With the anchor at 0 an obstacle hit at 1.4 is taken, while one
// at 1.6 is passed over for the next hit.
bool SpecialPhysicsCastUtils::TryGetFallbackDropPosition(Vector3 anchor, Vector3& foundDropPos) {
    foundDropPos = Vector3::ZERO;
    const List<RaycastHit> hits =
        Physics::RaycastAll(anchor + Vector3(0, DropGroundRayUp, 0), Vector3::DOWN, DropGroundRayDistance,
                            QueryFilter(FALLBACK_RAY_MASK, Triggers::Ignore));
    const float reach = anchor.y + ReachableDropElevation;
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || WaterComponentTag::IsWater(hit.collider)) continue;
        const bool isDrop = DropViewOf(hit.collider) || IsDropCollider(hit.collider);
        if (!isDrop) {
            const bool standable =
                IsGround(hit.collider) || (LayerOf(hit.collider) == OBSTACLE_LAYER && hit.point.y <= reach);
            if (!standable) continue;
            foundDropPos = anchor.WithY(hit.point.y + DropGroundSnapEpsilon);
            return true;
        }
        if (DropAnchor(hit.collider).y <= reach) {
            foundDropPos = GetStackedDropPosition(hit.collider);
            return true;
        }
    }
    return false;
}

// Water gets a much tighter tolerance than obstacles: with ground at 1, a water hit at 0.99 blocks
// and one at 0.9 does not, so ground standing clear above water stays usable.
bool SpecialPhysicsCastUtils::IsObstacleOrWaterBlockingDrop(const List<RaycastHit>& hits, float groundY) {
    return hits.Any([groundY](const RaycastHit& hit) {
        if (!hit.collider) return false;
        if (WaterComponentTag::IsWater(hit.collider) && hit.point.y >= groundY - DropGroundSnapEpsilon) return true;
        return LayerOf(hit.collider) == OBSTACLE_LAYER && hit.point.y >= groundY - DropObstacleBelowGroundSlack;
    });
}

bool SpecialPhysicsCastUtils::TryFindSupportingDrop(const List<RaycastHit>& hits, float groundY,
                                                    Ref<Collider>& dropCollider) {
    dropCollider = nullptr;
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || !IsDropCollider(hit.collider)) continue;
        // A drop whose top lies more than 0.5 under the ground, such as one on a lower floor,
        // cannot carry the item here.
        if (hit.collider->GetBounds().Max().y < groundY - DropObstacleBelowGroundSlack) continue;
        dropCollider = HigherDropCollider(hit.collider, dropCollider);
    }
    return static_cast<bool>(dropCollider);
}

// Ground out of reach is passed over and does not end the search: with the player at 0, a ledge
// hit at 1.8 gives way to the floor at 0 beneath it.
bool SpecialPhysicsCastUtils::TryGetReachablePlayerDropGround(const List<RaycastHit>& hits, Vector3 castCenter,
                                                              float anchorY, Vector3& groundPos) {
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || !IsGround(hit.collider) || WaterComponentTag::IsWater(hit.collider)) continue;
        if (!IsReachableDropElevation(anchorY, hit.point.y)) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    }
    if (!nearest) return false;
    // The box may touch the ground away from its middle, so only the height comes from the hit and
    // the spot stays centred under the cast.
    groundPos = castCenter.WithY(nearest->point.y);
    return true;
}

bool SpecialPhysicsCastUtils::OverlapsLandingBlocker(Vector3 pos, Vector3 halfExtents) {
    return !Physics::OverlapBox(pos, halfExtents, {}, QueryFilter(LANDING_BLOCKER_MASK)).IsEmpty();
}

// Several drops may overlap the spot. The highest is returned, because an item stacked on a lower
// one could end up inside it.
bool SpecialPhysicsCastUtils::TryGetOverlappingDrop(Vector3 pos, Vector3 halfExtents, Ref<Collider>& dropCollider) {
    dropCollider = nullptr;
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(pos, halfExtents, {}, QueryFilter(1 << DROP_LAYER, Triggers::Ignore))) {
        dropCollider = HigherDropCollider(collider, dropCollider);
    }
    return static_cast<bool>(dropCollider);
}

// Prefers a free spot in view, then a free spot under a crown, then the top of a drop, and last
// the fallback. The first kind returns at once; the next two are remembered when first met, which
// means the nearest ring and, within it, the smallest turn from the facing. They are used only
// after the whole search has run.
bool SpecialPhysicsCastUtils::GetPlayerDropPosition(Vector3 playerPos, Vector2 playerDir, Vector3& foundDropPos) {
    foundDropPos = Vector3::ZERO;
    Vector3 facing(playerDir.x, 0, playerDir.y);
    facing = facing.Magnitude() <= 1e-5f ? Vector3::ZERO : facing.Normalized();
    const Vector3 halfExtents = PlayerDropHalfExtents();
    std::optional<Vector3> stackSpot;
    std::optional<Vector3> shadedSpot;

    for (float distance : PlayerDropDistances()) {
        for (int index = 0; index < PLAYER_DROP_DIRECTIONS; ++index) {
            const Vector3 direction = (Quaternion::Euler(0, PlayerDropAngle(index), 0) * facing).Normalized();
            const Vector3 castCenter = playerPos + direction * distance + Vector3(0, PLAYER_CAST_RISE, 0);
            const List<RaycastHit> hits = CastDown(castCenter, halfExtents, DROP_CAST_MASK, true, 20);

            Vector3 ground;
            // Without reachable ground a drop may still offer its top. The level passed on is the
            // lowest reachable one, so with the player at 0 tops from -2 upwards qualify, and the
            // drop's anchor must then be within reach as well.
            if (!TryGetReachablePlayerDropGround(hits, castCenter, playerPos.y, ground)) {
                Ref<Collider> support;
                if (stackSpot || !TryFindSupportingDrop(hits, playerPos.y - ReachableDropElevation, support)) continue;
                if (IsReachableDropElevation(playerPos.y, DropAnchor(support).y))
                    stackSpot = GetStackedDropPosition(support);
                continue;
            }

            // The line runs 0.6 above both ends, so lower things do not break it. Without it an
            // item could land beyond a thin wall that lies between the player and the box.
            const Vector3 eye = playerPos + Vector3(0, SIGHT_RISE, 0);
            const bool blocked = IsObstacleOrWaterBlockingDrop(hits, ground.y) ||
                                 OverlapsLandingBlocker(ground, halfExtents) ||
                                 Physics::Linecast(eye, ground + Vector3(0, SIGHT_RISE, 0),
                                                   QueryFilter(PLAYER_SIGHT_MASK, Triggers::Ignore));
            if (blocked) continue;

            Ref<Collider> supporting;
            // The return values are not needed: both calls set their collider to null when they
            // find nothing, and HigherDropCollider accepts null.
            TryFindSupportingDrop(hits, ground.y, supporting);
            Ref<Collider> overlapping;
            TryGetOverlappingDrop(ground, halfExtents, overlapping);
            if (const Ref<Collider> drop = HigherDropCollider(supporting, overlapping)) {
                if (!stackSpot) stackSpot = GetStackedDropPosition(drop);
                continue;
            }

            Vector3 landing = ground;
            Vector3 snapped;
            // This ray starts 8 above the spot and may meet ground higher than the box began.
            // Reach and obstacles depend on the height, so both are judged again for the new one.
            // When the ray finds nothing, the ground from the box cast stands.
            if (TrySnapDropPosToTopmostGround(ground, snapped)) {
                const bool onReachableTop =
                    IsReachableDropElevation(playerPos.y, snapped.y) && !IsObstacleOrWaterBlockingDrop(hits, snapped.y);
                if (!onReachableTop) continue;
                landing = snapped;
            }
            // What lies under a crown is lost to sight once the keeper walks on and the tree no longer fades.
            if (IsUnderACrown(landing)) {
                if (!shadedSpot) shadedSpot = landing;
                continue;
            }
            foundDropPos = landing;
            return true;
        }
    }
    if (shadedSpot) {
        foundDropPos = *shadedSpot;
        return true;
    }
    if (stackSpot) {
        foundDropPos = *stackSpot;
        return true;
    }
    // No candidate was usable, so the item goes onto what lies straight below or above the player
    // within the ray, or failing that 2 above the player. Both cases return false.
    if (!TryGetFallbackDropPosition(playerPos, foundDropPos)) {
        foundDropPos = playerPos + Vector3(0, PlayerDropAbovePlayerFallback, 0);
    }
    return false;
}

bool SpecialPhysicsCastUtils::GetSpawnPosForBigDropRectangular(Vector3 searchPoint, Vector3 size, float xStepSize,
                                                               int xStepsCount, float zStepSize, int zStepsCount,
                                                               Vector3& foundDropPos, Vector3& stackOnDropPos,
                                                               bool& hasDropStack,
                                                               const List<Vector3>& occupiedPositions) {
    foundDropPos = Vector3::ZERO;
    stackOnDropPos = Vector3::ZERO;
    hasDropStack = false;

    // Centres the grid on the search point: three steps of 1 give offsets -1, 0 and 1, four give
    // -1.5 to 1.5.
    const float centerX = static_cast<float>(xStepsCount - 1) / 2;
    const float centerZ = static_cast<float>(zStepsCount - 1) / 2;
    List<Vector2> cells;
    for (int x = 0; x < xStepsCount; ++x) {
        for (int z = 0; z < zStepsCount; ++z) cells.Add(Vector2(static_cast<float>(x), static_cast<float>(z)));
    }
    const auto gapToCenter = [&](Vector2 cell) { return (cell - Vector2(centerX, centerZ)).SqrMagnitude(); };
    // Cells near the middle come first. The gap is counted in cells and not in world units, so
    // unequal step sizes do not change the order; the order of equally near cells is not fixed.
    std::ranges::sort(cells.Items(), {}, gapToCenter);

    // The longer side of the item serves as the radius: 0.6 by 0.4 gives 0.36, so a position
    // within 0.6 takes the cell.
    const float occupyRadiusSq = Math::Max(size.x, size.z) * Math::Max(size.x, size.z);
    for (Vector2 cell : cells) {
        const Vector3 offset((cell.x - centerX) * xStepSize, CAST_RISE, (cell.y - centerZ) * zStepSize);
        const List<RaycastHit> hits = CastDown(searchPoint + offset, size * 0.5f, DROP_CAST_MASK, false, 10);

        std::optional<RaycastHit> candidate;
        bool blocked = false;
        for (const RaycastHit& hit : hits) {
            const int layer = LayerOf(hit.collider);
            // An obstacle or the player rules the cell out at whatever height the box meets it,
            // without the slack of the player search.
            if (layer == OBSTACLE_LAYER || layer == PLAYER_LAYER) blocked = true;
            if (!candidate && IsGround(hit.collider)) candidate = hit;
        }
        if (!candidate || blocked || !IsReachableDropElevation(searchPoint.y, candidate->point.y)) continue;

        const Vector3 spot = candidate->point;
        const bool occupied = IsOccupiedByDropPosition(spot, occupiedPositions, occupyRadiusSq);
        Ref<Collider> support;
        const bool onDrop = TryFindSupportingDrop(hits, spot.y, support);
        if (!occupied && !onDrop) {
            foundDropPos = spot;
            return true;
        }
        // The first stack place is kept, but the remaining cells are still tried, since free
        // ground further out is preferred to stacking.
        if (hasDropStack) continue;
        Vector3 stack = onDrop ? GetStackedDropPosition(support) : Vector3::ZERO;
        if (occupied) {
            // A listed position may have no collider, so it can claim a cell where the cast met no
            // drop. When both sources apply the higher place wins, which keeps the item out of the
            // other drop.
            const Vector3 overHighest =
                GetStackedDropPosition(GetHighestOccupiedDrop(spot, occupiedPositions, occupyRadiusSq));
            if (!onDrop || overHighest.y > stack.y) stack = overHighest;
        }
        hasDropStack = true;
        stackOnDropPos = stack;
    }
    return false;
}

bool SpecialPhysicsCastUtils::GetSpawnPosForBigDropRadial(Vector3 searchPoint, float searchRadius, Vector3 size,
                                                          Vector3& foundDropPos) {
    foundDropPos = Vector3::ZERO;
    // The angle that spans half the item's width at this radius, so neighbouring candidates lie
    // about half a width apart. Width 1 at radius 2 gives about 0.245 radians and 26 candidates.
    const float step = std::atan2(size.x / 2, searchRadius);
    // Written as a negation so that NaN is turned away too; a step of zero would make the count
    // below a division by zero.
    if (!(step > 0)) return false;
    const int count = static_cast<int>(Math::Ceil(2 * Math::PI / step));
    // Starts up to 45 degrees to either side of the X axis, so repeated calls do not all favour
    // the same point of the circle.
    const float firstAngle = Random::Range(-Math::PI / 4, Math::PI / 4);

    for (int index = 0; index < count; ++index) {
        const float angle = firstAngle + step * static_cast<float>(index);
        const Vector3 center = searchPoint + Vector3(std::cos(angle), 0, std::sin(angle)) * searchRadius;
        const List<RaycastHit> hits =
            CastDown(center + Vector3(0, CAST_RISE, 0), size * 0.5f, RADIAL_CAST_MASK, false, 10);
        const bool blocked = hits.Any([](const RaycastHit& hit) {
            return LayerOf(hit.collider) == OBSTACLE_LAYER || LayerOf(hit.collider) == PLAYER_LAYER;
        });
        const RaycastHit* ground = nullptr;
        for (const RaycastHit& hit : hits.Items()) {
            if (IsGround(hit.collider)) {
                ground = &hit;
                break;
            }
        }
        // Height is not compared with the search point here; only the span of the cast limits it.
        if (ground && !blocked) {
            foundDropPos = ground->point;
            return true;
        }
    }
    return false;
}

}  // namespace hollowmere
