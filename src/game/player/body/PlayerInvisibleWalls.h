/*
 * Declares the sizes, probe distances and wall transforms that the edge check works with; the
 * check starts disabled and has to be switched on before updates do anything.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Keeps eight wall colliders round the walking player and raises each wall on whose side no ground lies, so that
// the player cannot walk off an edge.
class PlayerInvisibleWalls : public Behaviour {
public:
    static constexpr float INVISIBLE_WALL_COLLIDER_HALF_WIDTH = 0.5f;
    static constexpr int COLLIDERS_LIMIT_COUNT = 10;
    static constexpr float CAST_SPHERE_RADIUS = 0.01f;
    static constexpr float PLAYER_COLLIDER_RADIUS_X = 0.25f;
    static constexpr float PLAYER_COLLIDER_RADIUS_Z_PLUS = 0.2f;
    // The collider reaches less far towards minus z than plus z, so those two sides have separate
    // radii.
    static constexpr float PLAYER_COLLIDER_RADIUS_Z_MINUS = 0.1f;

    void UpdateEdgeWallsState(Vector3 playerPosition);
    void ChangeWallsVisibility(bool visible);
    bool IsWallsCheckEnabled() const { return isWallsCheckEnabled; }
    // Disabling only stops the updates: walls already raised stay up until
    // ChangeWallsVisibility(false) lowers them.
    void SetWallsCheckEnabled(bool value) { isWallsCheckEnabled = value; }

private:
    REFLECTED(PlayerInvisibleWalls);

    struct Wall;
    List<Wall> Walls() const;
    bool HasGroundAt(Vector3 probe) const;
    static Vector3 HoldAcross(const Wall& wall, Vector3 held, Vector3 following);

    // Probe distances count from the player's position, not from the collider's rim: 0.4 towards
    // plus z is 0.2 beyond the rim, while 0.25 along x is right at it.
    float edgeCheckDistanceZPlus = 0.4f;
    float edgeCheckDistanceZMinus = 0.1f;
    float edgeCheckDistanceX = 0.25f;
    float edgeCheckDistanceDiagonalZPlus = 0.4f;
    float edgeCheckDistanceDiagonalZMinus = 0.1f;
    float edgeCheckDistanceDiagonalX = 0.25f;
    float edgeRaycastLength = 0.6f;
    float raycastYOffset = 0.05f;
    Weak<Transform> xPlusWall;
    Weak<Transform> xMinusWall;
    Weak<Transform> zPlusWall;
    Weak<Transform> zMinusWall;
    Weak<Transform> xPlusZMinusWall;
    Weak<Transform> xPlusZPlusWall;
    Weak<Transform> xMinusZMinusWall;
    Weak<Transform> xMinusZPlusWall;
    bool isWallsCheckEnabled = false;
};

}  // namespace hollowmere
