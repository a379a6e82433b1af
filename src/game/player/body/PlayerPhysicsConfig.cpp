/*
 * Registers the tuning values of the player's body with the reflection system, each under its
 * member name, so renaming a member renames its field.
 */
#include "game/player/body/PlayerPhysicsConfig.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PlayerPhysicsConfig, Asset) {
    FIELD(speed);
    FIELD(jumpForce);
    FIELD(groundRaycastLength);
    FIELD(gravityFallScale);
    FIELD(maxGroundAngle);
    FIELD(contactForceMult);
    FIELD(stickForceMult);
    FIELD(slopeGravityMovementSlowdown);
    FIELD(attackDashForce);
    FIELD(attackDashDuration);
    FIELD(attackDashCooldown);
}

}  // namespace hollowmere
