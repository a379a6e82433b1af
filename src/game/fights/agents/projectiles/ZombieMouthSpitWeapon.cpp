/*
 * Takes a spit from the pool for each attack, launches it and lists it until its despawn brings it
 * to ForgetProjectile. An attack does nothing when the pool gives none.
 */
#include "game/fights/agents/projectiles/ZombieMouthSpitWeapon.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/fights/agents/projectiles/SpitProjectile.h"

namespace hollowmere {

REFLECT(ZombieMouthSpitWeapon, ProjectileWeapon) {}

void ZombieMouthSpitWeapon::Activate(AttackContext context) {
    const Ref<SpitProjectile> spit = ProjectilePool::GetOrCreate<SpitProjectile>();
    if (!spit) return;
    LaunchProjectile(spit, context);
    spitProjectiles.Add(spit);
}

void ZombieMouthSpitWeapon::ForgetProjectile(const Ref<Projectile>& projectile) {
    const Ref<SpitProjectile> spit = As<SpitProjectile>(projectile);
    if (!spit) return;
    StopListening(spit);
    spitProjectiles.Remove(spit);
}

void ZombieMouthSpitWeapon::OnDestroy() {
    // Spit may still be flying when the weapon goes, so its events must let go of the weapon's
    // handlers first.
    for (const Ref<SpitProjectile>& spit : spitProjectiles) StopListening(spit);
    spitProjectiles.Clear();
}

}  // namespace hollowmere
