/*
 * Launches projectiles for a weapon and repeats their hits and misses as the weapon's own events.
 * LaunchProjectile subscribes to the projectile, and its despawn leads to the derived class's
 * ForgetProjectile, which is where StopListening belongs. Projectiles are pooled, so a
 * subscription left behind would carry over into a later flight.
 */
#include "game/fights/agents/projectiles/ProjectileWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/projectiles/Projectile.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/fights/agents/projectiles/ProjectileStats.h"

namespace hollowmere {

REFLECT(ProjectileWeapon, Weapon) {
    FIELD(projectileStats);
    FIELD(useSphereAsEmitter);
    FIELD(sphereCollider);
}

AttackContext ProjectileWeapon::GetOriginPosOnSphere(const AttackContext& context) const {
    const Ref<SphereCollider> sphere = sphereCollider;
    return sphere ? ProjectilePool::OriginOnSphere(context, sphere) : context;
}

void ProjectileWeapon::LaunchProjectile(const Ref<SweepingProjectile>& projectile, AttackContext context) {
    // The origin is moved before Activate and Launch, so that the context the projectile carries
    // and its starting position agree.
    if (useSphereAsEmitter && sphereCollider) context = GetOriginPosOnSphere(context);
    projectile->Activate(context);
    projectile->Launch(projectileStats, context.origin, context.direction);
    // These are added at each launch, so each launch needs one matching StopListening.
    projectile->OnHit.Add(this, &ProjectileWeapon::HandleHit);
    projectile->OnMiss.Add(this, &ProjectileWeapon::HandleMiss);
    projectile->OnDespawned.Add(this, &ProjectileWeapon::HandleProjectileOnDestroy);
}

void ProjectileWeapon::StopListening(const Ref<SweepingProjectile>& projectile) {
    projectile->OnHit.Remove(this, &ProjectileWeapon::HandleHit);
    projectile->OnMiss.Remove(this, &ProjectileWeapon::HandleMiss);
    projectile->OnDespawned.Remove(this, &ProjectileWeapon::HandleProjectileOnDestroy);
}

void ProjectileWeapon::HandleHit(Ref<ICombatEntity> entity, AttackContext context) { OnHit(entity, context); }

void ProjectileWeapon::HandleMiss() { OnMiss(); }

void ProjectileWeapon::HandleProjectileOnDestroy(Ref<Projectile> projectile) { ForgetProjectile(projectile); }

}  // namespace hollowmere
