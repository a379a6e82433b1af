#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace hollowmere {

// Tells whether the player's collider would fit at a place without sinking into an obstacle.
class PlayerColliderTester : public Behaviour {
public:
    static constexpr float MAX_PENETRATION_DISTANCE = 0.05f;

    // False while no tester is enabled.
    static bool IsPositionReachable(Vector3 position);

private:
    REFLECTED(PlayerColliderTester);

    void OnEnable() override;

    static inline Weak<Collider> thisCollider;  // of the last tester enabled
};

}  // namespace hollowmere
