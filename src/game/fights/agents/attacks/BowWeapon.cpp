/*
 * Launches a pooled arrow per attack and lists it until it is forgotten or the bow is destroyed;
 * either way the bow stops listening to the arrow before letting it go.
 */
#include "game/fights/agents/attacks/BowWeapon.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/projectiles/ArrowProjectile.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"

namespace hollowmere {

REFLECT(BowWeapon, ProjectileWeapon) {}

void BowWeapon::Activate(AttackContext context) {
    const Ref<ArrowProjectile> arrow = ProjectilePool::GetOrCreate<ArrowProjectile>();
    if (!arrow) return;
    LaunchProjectile(arrow, context);
    arrows.Add(arrow);
}

void BowWeapon::ForgetProjectile(const Ref<Projectile>& projectile) {
    const Ref<ArrowProjectile> arrow = As<ArrowProjectile>(projectile);
    if (!arrow) return;
    StopListening(arrow);
    arrows.Remove(arrow);
}

void BowWeapon::OnDestroy() {
    // Arrows may still be flying, and the list is the way to reach them.
    for (const Ref<ArrowProjectile>& arrow : arrows) StopListening(arrow);
    arrows.Clear();
}

}  // namespace hollowmere
