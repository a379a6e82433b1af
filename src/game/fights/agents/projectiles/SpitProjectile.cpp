/*
 * Ends a spit's flight in one of two ways. On the ground it stops, plays a sound and rests there
 * until its lifetime runs out. On a fighter of another side it stops, reports the hit and goes
 * straight back to its pool. Both ways turn the hit box off through Stop, and Despawn turns it on
 * again for the next flight.
 */
#include "game/fights/agents/projectiles/SpitProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/attacks/SwordHitBox.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/fights/agents/projectiles/ProjectileStats.h"
#include "game/items/drops/DropCollector.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/rendering/WorldFX.h"

namespace hollowmere {

namespace {

constexpr float NO_MULTIPLIER = 0.00001f;

}  // namespace

REFLECT(SpitProjectile, SweepingProjectile) {}

void SpitProjectile::Despawn() {
    if (const Ref<BoxCollider> box = hitBoxCollider) box->SetEnabled(true);
    Projectile::Despawn();
}

void SpitProjectile::ReleaseToPool() { ProjectilePool::Release<SpitProjectile>(this); }

bool SpitProjectile::IsOwnKind(const Ref<Collider>& collider) const {
    return collider->GetComponentInParent<SpitProjectile>(Inactive::Include) != nullptr;
}

// Spit splashes off the keeper's pick-up range, his reach and the sword's blade.
bool SpitProjectile::IgnoresCollider(const Ref<Collider>& collider) const {
    return collider->GetComponent<DropSearcher>() || collider->GetComponent<PlayerInteractionComponent>() ||
           collider->GetComponent<SwordHitBox>();
}

void SpitProjectile::OnGroundHit(const RaycastHit& hit) {
    Stop();
    MireAudio::PlayAtPos("spitter_hit", hit.point);
}

void SpitProjectile::FinalizeHit(const Ref<Collider>&, const Ref<ICombatEntity>& entity, float multiplier,
                                 Vector3 hitPoint) {
    if (!entity || !Is<Component>(entity)) return;
    // Returning before Stop leaves wasHit unset, so the spit carries on through its own side.
    if (entity->GetTeamType() == attackContext.teamType) return;
    Stop();
    attackContext = StampedHit(hitPoint, multiplier);
    // A blocked hit arrives with multiplier 0: it shows no damage effect, yet still raises OnHit
    // with zero damage and despawns.
    const bool dealsDamage = std::abs(multiplier) >= NO_MULTIPLIER;
    if (dealsDamage && data && !data->onDamageHitFxName.empty() && FightPerfDebug::HitWorldFxEnabled)
        WorldFX::Spawn(hitPoint, data->onDamageHitFxName);
    OnHit(entity, attackContext);
    // This comes last because it clears wasHit and moves the object; the sweep loop then ends on
    // isSpawned.
    Despawn();
}

}  // namespace hollowmere
