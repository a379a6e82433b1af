/*
 * Places the wall colliders round a given player position and switches each one on or off by
 * casting a tiny sphere down at its probe point. Walls() builds the table of offsets and probes
 * afresh on each call, and both the update and the visibility switch run over it. The only memory
 * between updates is in the scene: whether a wall is active, and where it stands.
 */
#include "game/player/body/PlayerInvisibleWalls.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/VisualConsts.h"
#include "game/player/PlayerPhysicalBody.h"

namespace hollowmere {
namespace {

constexpr float DIAGONAL = 0.70710678f;

}  // namespace

// A wall stands just outside the player's collider on its side; its probe looks for ground a little way out.
struct PlayerInvisibleWalls::Wall {
    Ref<Transform> transform;
    Vector2 offset;  // of the wall, on the ground
    Vector2 probe;   // of the ground probe
};

REFLECT(PlayerInvisibleWalls, Behaviour) {
    FIELD(edgeCheckDistanceZPlus);
    FIELD(edgeCheckDistanceZMinus);
    FIELD(edgeCheckDistanceX);
    FIELD(edgeCheckDistanceDiagonalZPlus);
    FIELD(edgeCheckDistanceDiagonalZMinus);
    FIELD(edgeCheckDistanceDiagonalX);
    FIELD(edgeRaycastLength);
    FIELD(raycastYOffset);
    FIELD(xPlusWall);
    FIELD(xMinusWall);
    FIELD(zPlusWall);
    FIELD(zMinusWall);
    FIELD(xPlusZMinusWall);
    FIELD(xPlusZPlusWall);
    FIELD(xMinusZMinusWall);
    FIELD(xMinusZPlusWall);
}

// Offsets put a wall's centre half a wall beyond the collider's rim: along x, 0.25 + 0.5 = 0.75. A
// diagonal wall takes each radius times 0.7071 first, so its x is 0.25 * 0.7071 + 0.5, about
// 0.677. In both Vector2 values y means the world's z.
List<PlayerInvisibleWalls::Wall> PlayerInvisibleWalls::Walls() const {
    const float halfWidth = INVISIBLE_WALL_COLLIDER_HALF_WIDTH;
    const float straightX = PLAYER_COLLIDER_RADIUS_X + halfWidth;
    const float diagonalX = halfWidth + PLAYER_COLLIDER_RADIUS_X * DIAGONAL;
    const float diagonalZPlus = halfWidth + PLAYER_COLLIDER_RADIUS_Z_PLUS * DIAGONAL;
    const float diagonalZMinus = halfWidth + PLAYER_COLLIDER_RADIUS_Z_MINUS * DIAGONAL;
    return {
        {xPlusWall, {straightX, 0}, {edgeCheckDistanceX, 0}},
        {xMinusWall, {-straightX, 0}, {-edgeCheckDistanceX, 0}},
        {zPlusWall, {0, PLAYER_COLLIDER_RADIUS_Z_PLUS + halfWidth}, {0, edgeCheckDistanceZPlus}},
        {zMinusWall, {0, -(PLAYER_COLLIDER_RADIUS_Z_MINUS + halfWidth)}, {0, -edgeCheckDistanceZMinus}},
        {xPlusZMinusWall, {diagonalX, -diagonalZMinus}, {edgeCheckDistanceDiagonalX, -edgeCheckDistanceDiagonalZMinus}},
        {xPlusZPlusWall, {diagonalX, diagonalZPlus}, {edgeCheckDistanceDiagonalX, edgeCheckDistanceDiagonalZPlus}},
        {xMinusZPlusWall, {-diagonalX, diagonalZPlus}, {-edgeCheckDistanceDiagonalX, edgeCheckDistanceDiagonalZPlus}},
        {xMinusZMinusWall,
         {-diagonalX, -diagonalZMinus},
         {-edgeCheckDistanceDiagonalX, -edgeCheckDistanceDiagonalZMinus}},
    };
}

void PlayerInvisibleWalls::UpdateEdgeWallsState(Vector3 playerPosition) {
    if (!isWallsCheckEnabled) return;
    const Vector3 probeOrigin = playerPosition + Vector3::UP * raycastYOffset;
    const Vector3 base = VisualConsts::GetRoundedPosY(probeOrigin, 1, 2);
    for (const Wall& wall : Walls()) {
        if (!wall.transform) continue;
        // Must be read before SetActive below, as it tells a wall that stays raised from one just
        // raised. The latter is placed afresh beside the player and held from the next update on.
        const bool wasRaised = wall.transform->GetSceneObject()->IsActiveSelf();
        const bool raised = !HasGroundAt(probeOrigin + Vector3::FromXZ(wall.probe));
        Vector3 position = base + Vector3::FromXZ(wall.offset);
        if (wasRaised && raised) position = HoldAcross(wall, wall.transform->Position(), position);
        wall.transform->SetPosition(position);
        wall.transform->GetSceneObject()->SetActive(raised);
    }
}

// A raised wall that followed the player into its own direction would move away as fast as the player pushes, and
// let the player through. So it keeps its place across the edge, and follows only along it.
Vector3 PlayerInvisibleWalls::HoldAcross(const Wall& wall, Vector3 held, Vector3 following) {
    // For the wall on plus x only x is held, and z follows the player. A diagonal wall has both
    // offsets, so it stays wholly where it was raised.
    if (wall.offset.x != 0) following.x = held.x;
    if (wall.offset.y != 0) following.z = held.z;
    return following;
}

// With the default offset of 0.05 and length of 0.6, ground down to about 0.55 below the player's
// position still counts, so low steps raise no wall.
bool PlayerInvisibleWalls::HasGroundAt(Vector3 probe) const {
    const QueryFilter filter{PlayerPhysicalBody::GROUND_MASK, Triggers::Collide, COLLIDERS_LIMIT_COUNT};
    return static_cast<bool>(Physics::SphereCast(probe, CAST_SPHERE_RADIUS, Vector3::DOWN, edgeRaycastLength, filter));
}

// Works even while the check is disabled. With the check enabled, the next update decides each
// wall anew.
void PlayerInvisibleWalls::ChangeWallsVisibility(bool visible) {
    for (const Wall& wall : Walls()) {
        if (wall.transform) wall.transform->GetSceneObject()->SetActive(visible);
    }
}

}  // namespace hollowmere
