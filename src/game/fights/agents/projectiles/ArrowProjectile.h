#pragma once

#include "game/fights/agents/projectiles/Projectile.h"

namespace engine {
class TrailRenderer;
}

namespace hollowmere {

class Wgo;

// An arrow: it sticks in what it hits, tip first, and goes when its time is up or that object is destroyed.
class ArrowProjectile : public SweepingProjectile {
public:
    Weak<TrailRenderer> trailRenderer;
    Weak<Transform> endPointTransform;  // the tip

    void Despawn() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ReleaseToPool() override;
    bool SweepsWhilePaused() const override { return false; }
    void OnGroundHit(const RaycastHit& hit) override;
    void FinalizeHit(const Ref<Collider>& collider, const Ref<ICombatEntity>& entity, float multiplier,
                     Vector3 hitPoint) override;
    bool IsOwnKind(const Ref<Collider>& collider) const override;

private:
    REFLECTED(ArrowProjectile);

    void StickIn(const Ref<Collider>& collider, Vector3 hitPoint);
    void SetTrailAndHitBox(bool enabled);
    void OnWgoDestroyed(Ref<Wgo> wgo);

    int wgoPartInstanceId = 0;  // of the transform of the world object it sticks in
};

}  // namespace hollowmere
