#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// How the player's body walks and holds to the ground. Speeds are world units a second, angles degrees.
class PlayerPhysicsConfig : public Asset {
public:
    float speed = 5;
    float jumpForce = 100;  // the developer jump's impulse
    float groundRaycastLength = 0.5f;
    float gravityFallScale = 1;
    float maxGroundAngle = 60;  // the steepest ground of layer 11 that still carries the player
    float contactForceMult = 1;
    float stickForceMult = 10;
    float slopeGravityMovementSlowdown = 1;  // on the downhill push added to walking
    float attackDashForce = 15;
    float attackDashDuration = 0.2f;  // seconds
    float attackDashCooldown = 0.5f;  // seconds

private:
    REFLECTED(PlayerPhysicsConfig);
};

}  // namespace hollowmere
