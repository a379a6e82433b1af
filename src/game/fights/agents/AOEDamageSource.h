#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"

namespace engine {
class Collider;
}

namespace hollowmere {

enum class ColliderType { Box = 0, Sphere = 1, Capsule = 2 };

// An area that hurts every active fighter of one side inside its collider, once each time it is switched on. It
// knows nothing of armour, hit zones, knockback or effects.
class AOEDamageSource : public Behaviour {
public:
    static constexpr int MAX_COLLIDERS = 50;

    Weak<Collider> col;  // the area
    ColliderType colliderType = ColliderType::Box;
    MireConsts::Fighting::TeamType damagingTeamType = MireConsts::Fighting::TeamType::WildZombie;  // the side hurt
    int damage = 0;

    void Activate();

protected:
    void OnEnable() override { Activate(); }

private:
    REFLECTED(AOEDamageSource);

    List<Ref<Collider>> Overlaps(const Ref<Collider>& area) const;
};

}  // namespace hollowmere
