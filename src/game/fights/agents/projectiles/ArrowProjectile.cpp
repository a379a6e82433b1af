/*
 * Turns the hits found by the base class's sweep into an arrow that stays where it struck. Ground
 * and fighter hits both end in StickIn, which sets wasHit, so the arrow stops moving and sweeping
 * while its age still runs towards a despawn. A fighter hit also subscribes to the shared destroy
 * event, so the arrow leaves when its host does. Sticking turns the hit box off, and Despawn turns
 * it on again for the next flight.
 */
#include "game/fights/agents/projectiles/ArrowProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(ArrowProjectile, SweepingProjectile) {
    FIELD(trailRenderer);
    FIELD(endPointTransform);
}

void ArrowProjectile::OnEnable() {
    SweepingProjectile::OnEnable();
    if (const Ref<TrailRenderer> trail = trailRenderer) trail->SetEnabled(true);
}

// An arrow stuck in something that goes inactive comes back to its pool.
void ArrowProjectile::OnDisable() {
    Wgo::OnWgoDestroy.Remove(this, &ArrowProjectile::OnWgoDestroyed);
    // Despawn clears isSpawned before it deactivates the object, so a despawn that leads here is
    // not started a second time.
    if (isSpawned) Despawn();
    if (const Ref<TrailRenderer> trail = trailRenderer) trail->SetEnabled(false);
    SweepingProjectile::OnDisable();
}

void ArrowProjectile::Despawn() {
    if (!isSpawned) return;
    if (const Ref<BoxCollider> box = hitBoxCollider) box->SetEnabled(true);
    Projectile::Despawn();
}

void ArrowProjectile::ReleaseToPool() { ProjectilePool::Release<ArrowProjectile>(this); }

bool ArrowProjectile::IsOwnKind(const Ref<Collider>& collider) const {
    return collider->GetComponentInParent<ArrowProjectile>(Inactive::Include) != nullptr;
}

void ArrowProjectile::OnGroundHit(const RaycastHit& hit) { StickIn(hit.collider, hit.point); }

void ArrowProjectile::FinalizeHit(const Ref<Collider>& collider, const Ref<ICombatEntity>&, float multiplier,
                                  Vector3 hitPoint) {
    const Ref<WgoPart> part = collider->GetComponentInParent<WgoPart>(Inactive::Include);
    const Ref<Wgo> wgo = part ? part->GetWgo() : nullptr;
    // The arrow flies on past its own side, as wasHit is still unset here. A blocked hit, with
    // multiplier 0, does stick.
    if (!wgo || wgo->GetTeamType() == attackContext.teamType) return;
    // Removing first keeps it at one subscription.
    Wgo::OnWgoDestroy.Remove(this, &ArrowProjectile::OnWgoDestroyed);
    Wgo::OnWgoDestroy.Add(this, &ArrowProjectile::OnWgoDestroyed);
    wgoPartInstanceId = wgo->GetTransform()->InstanceId();
    StickIn(collider, hitPoint);
    attackContext = StampedHit(hitPoint, multiplier);
    OnHit(wgo, attackContext);
}

void ArrowProjectile::StickIn(const Ref<Collider>& collider, Vector3 hitPoint) {
    wasHit = true;
    const Ref<Transform> self = GetTransform();
    const Ref<Transform> tip = endPointTransform;
    // With the origin at x 10 and the tip at x 10.5 the offset is 0.5; without a tip it is zero.
    const Vector3 tipOffset = tip ? tip->Position() - self->Position() : Vector3{};
    self->SetLocalPosition(hitPoint - tipOffset);
    if (collider) self->SetParent(collider->GetTransform(), Keep::World);
    SetTrailAndHitBox(false);
}

void ArrowProjectile::SetTrailAndHitBox(bool enabled) {
    if (const Ref<TrailRenderer> trail = trailRenderer) trail->SetEnabled(enabled);
    if (const Ref<BoxCollider> box = hitBoxCollider) box->SetEnabled(enabled);
}

void ArrowProjectile::OnWgoDestroyed(Ref<Wgo> wgo) {
    // The event is shared by all world objects, so the stored transform id picks out this arrow's
    // host.
    if (!wgo || wgo->GetTransform()->InstanceId() != wgoPartInstanceId) return;
    Wgo::OnWgoDestroy.Remove(this, &ArrowProjectile::OnWgoDestroyed);
    Despawn();
}

}  // namespace hollowmere
