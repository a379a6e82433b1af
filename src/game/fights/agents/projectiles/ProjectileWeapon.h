#pragma once

#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/Weapon.h"

namespace engine {
class SphereCollider;
}

namespace hollowmere {

class Projectile;
class ProjectileStats;
class SweepingProjectile;

// A weapon that is its own damage dealer and hits through the projectiles it launches: it passes on what they hit for
// as long as they fly.
class ProjectileWeapon : public Weapon, public IDamageDealer {
public:
    Ref<ProjectileStats> projectileStats;
    bool useSphereAsEmitter = false;
    Weak<SphereCollider> sphereCollider;  // shots start on its rim

    void Cancel() override {}
    // The context of a shot from the emitter sphere's rim.
    AttackContext GetOriginPosOnSphere(const AttackContext& context) const;

protected:
    // Launches the projectile for the attack and listens to it until it despawns.
    void LaunchProjectile(const Ref<SweepingProjectile>& projectile, AttackContext context);
    void StopListening(const Ref<SweepingProjectile>& projectile);
    // Takes the despawned projectile off the weapon's list when it is one of its kind.
    virtual void ForgetProjectile(const Ref<Projectile>& projectile) = 0;

private:
    REFLECTED(ProjectileWeapon);

    void HandleHit(Ref<ICombatEntity> entity, AttackContext context);
    void HandleMiss();
    void HandleProjectileOnDestroy(Ref<Projectile> projectile);
};

}  // namespace hollowmere
