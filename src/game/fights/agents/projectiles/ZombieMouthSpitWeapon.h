#pragma once

#include "game/fights/agents/projectiles/ProjectileWeapon.h"

namespace hollowmere {

class SpitProjectile;

// A spitter's mouth: each attack launches one gob of spit.
class ZombieMouthSpitWeapon : public ProjectileWeapon {
public:
    void Activate(AttackContext context) override;
    const List<Ref<SpitProjectile>>& SpitProjectiles() const { return spitProjectiles; }

protected:
    void OnDestroy() override;
    void ForgetProjectile(const Ref<Projectile>& projectile) override;

private:
    REFLECTED(ZombieMouthSpitWeapon);

    List<Ref<SpitProjectile>> spitProjectiles;  // in flight
};

}  // namespace hollowmere
