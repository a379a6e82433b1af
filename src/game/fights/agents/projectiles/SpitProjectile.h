#pragma once

#include "game/fights/agents/projectiles/Projectile.h"

namespace hollowmere {

// A gob of spit: gone as soon as it hits a fighter, resting where it splashes on the ground. It flies through the
// spitter's own side.
class SpitProjectile : public SweepingProjectile {
public:
    void Despawn() override;

protected:
    void ReleaseToPool() override;
    bool IgnoresCollider(const Ref<Collider>& collider) const override;
    void OnGroundHit(const RaycastHit& hit) override;
    void FinalizeHit(const Ref<Collider>& collider, const Ref<ICombatEntity>& entity, float multiplier,
                     Vector3 hitPoint) override;
    bool IsOwnKind(const Ref<Collider>& collider) const override;

private:
    REFLECTED(SpitProjectile);
};

}  // namespace hollowmere
