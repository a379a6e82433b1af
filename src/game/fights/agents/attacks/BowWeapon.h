#pragma once

#include "game/fights/agents/projectiles/ProjectileWeapon.h"

namespace hollowmere {

class ArrowProjectile;

// A bow: each attack launches one arrow.
class BowWeapon : public ProjectileWeapon {
public:
    void Activate(AttackContext context) override;
    const List<Ref<ArrowProjectile>>& Arrows() const { return arrows; }

protected:
    void OnDestroy() override;
    void ForgetProjectile(const Ref<Projectile>& projectile) override;

private:
    REFLECTED(BowWeapon);

    List<Ref<ArrowProjectile>> arrows;  // in flight
};

}  // namespace hollowmere
