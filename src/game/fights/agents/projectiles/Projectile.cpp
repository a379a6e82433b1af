/*
 * Flies pooled projectiles in a straight line and finds what they strike by sweeping their box
 * from one frame to the next. Launch begins a flight, OnFrame ages and moves it, and OnAfterFrame
 * sweeps the stretch covered since the last sweep. Hits pass the layer, collider and hit-zone
 * checks before the derived class's OnGroundHit or FinalizeHit decides what becomes of the
 * projectile. Two flags steer this: isSpawned marks a running flight, and wasHit stops movement
 * and sweeping but not ageing. Activate has to precede the first sweep, because hits take their
 * side and damage from attackContext.
 */
#include "game/fights/agents/projectiles/Projectile.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/projectiles/ProjectileStats.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"

namespace hollowmere {

namespace {

constexpr float ZERO_DIRECTION_SQR = 0.00001f;
// Projectile models point along +x.
const Vector3 MODEL_FORWARD{1, 0, 0};

}  // namespace

REFLECT(ProjectileStats, Asset) {
    FIELD(speed);
    FIELD(maxLifeTime);
    FIELD(onDamageHitFxName);
    FIELD(damageEffectOverride);
}

REFLECT(Projectile, Behaviour) {}

REFLECT(SweepingProjectile, Projectile) {
    FIELD(damageSourceType);
    FIELD(hitBoxCollider);
    FIELD(sweepLayerMask);
}

// Flight

void Projectile::Launch(const Ref<ProjectileStats>& stats, Vector3 launchPosition, Vector3 launchDirection) {
    isSpawned = true;
    // A pooled projectile may come back with a hit left over from its last flight.
    wasHit = false;
    data = stats;
    position = launchPosition;
    direction = launchDirection;
    GetTransform()->SetPosition(launchPosition);
    // Under a squared length of 0.00001, a length of about 0.003, there is no usable heading, so
    // the rotation is left as it was.
    if (launchDirection.SqrMagnitude() > ZERO_DIRECTION_SQR)
        GetTransform()->SetRotation(Quaternion::FromToRotation(MODEL_FORWARD, launchDirection));
    age = 0;
}

void Projectile::OnFrame() {
    if (MainGame::IsGamePaused() || !isSpawned) return;
    const float frame = Time::DeltaTime();
    age += frame;
    // Without stats the lifetime is 0, so the projectile despawns on its first unpaused frame.
    const float lifeTime = data ? data->maxLifeTime : 0;
    // This comes before the wasHit test so that a projectile at rest after a hit still times out.
    if (age >= lifeTime) return Despawn();
    if (wasHit || !data) return;
    // The direction is not normalized, so its length scales the speed. A unit direction at speed
    // 40 moves 0.8 units in a frame of 0.02 seconds.
    GetTransform()->SetPosition(GetTransform()->Position() + direction * (data->speed * frame));
}

void Projectile::Despawn() {
    if (!isSpawned) return;
    // Cleared first, so that a nested Despawn set off by the deactivation below returns at once.
    isSpawned = false;
    wasHit = false;
    GetTransform()->SetPositionAndRotation({}, {});
    GetSceneObject()->SetActive(false);
    ReleaseToPool();
    // Listeners run last, when the projectile is already inactive and released, so they must not
    // expect its flight position.
    OnDespawned(this);
}

// Sweep

void SweepingProjectile::OnEnable() { ForgetFlight(); }

void SweepingProjectile::OnDisable() { ForgetFlight(); }

// Without this a reused projectile would sweep from the end of its last flight to its new start,
// and would remember zones its old targets had marked.
void SweepingProjectile::ForgetFlight() {
    hitStates.Clear();
    hasPreviousPosition = false;
}

void SweepingProjectile::Stop() {
    wasHit = true;
    if (const Ref<BoxCollider> box = hitBoxCollider) box->SetEnabled(false);
}

void SweepingProjectile::OnAfterFrame() {
    if (!SweepsWhilePaused() && MainGame::IsGamePaused()) return;
    const Ref<BoxCollider> box = hitBoxCollider;
    if (!isSpawned || wasHit || !box) return;
    const Vector3 current = box->GetTransform()->TransformPoint(box->Center());
    const Quaternion rotation = box->GetTransform()->Rotation();
    // The first call after enabling only records the centre, as there is no stretch to sweep yet.
    if (hasPreviousPosition) {
        // Projectiles of this kind fly in swarms; they are passed over before the sweep tests their boxes.
        const auto isOwnKind = [this](const Ref<Collider>& collider) { return IsOwnKind(collider); };
        SpecialPhysicsCastUtils::GetBoxLineSweepHits(box, previousPosition, current, rotation, sweepLayerMask,
                                                     &sweepHits, Triggers::Collide, isOwnKind);
        // A hit may despawn the projectile and so clear `wasHit`; the sweep ends with it all the same.
        for (const RaycastHit& hit : sweepHits) {
            ProcessSweepHit(hit);
            if (wasHit || !isSpawned) break;
        }
    }
    previousPosition = current;
    hasPreviousPosition = true;
}

// One state per target lasts the whole flight, so zones marked in one frame still count in the
// next.
Ref<WeaponHitState> SweepingProjectile::HitStateOf(const Ref<ICombatEntity>& entity) {
    const Weak<ICombatEntity> key = entity;
    if (hitStates.Contains(key)) return hitStates[key];
    const Ref<WeaponHitState> state = New<WeaponHitState>();
    hitStates.Set(key, state);
    return state;
}

void SweepingProjectile::ProcessSweepHit(const RaycastHit& hit) {
    const Ref<Collider> collider = hit.collider;
    if (!collider) return;
    // Ground is settled first because it needs neither an owner nor a hit zone.
    if (collider->GetSceneObject()->Layer() == MireConsts::Layers::GROUND) return OnGroundHit(hit);
    if (IgnoresCollider(collider)) return;
    const Ref<ICombatEntity> entity = collider->GetComponentInParent<ICombatEntity>(Inactive::Include);
    if (!entity) return;
    const Ref<HitZone> zone = collider->GetComponent<HitZone>();
    // A fighter's collider without a hit zone takes the hit at the full multiplier of 1.
    if (!zone) return FinalizeHit(collider, entity, 1, hit.point);
    ProcessZoneHit(zone, collider, entity, hit.point);
}

void SweepingProjectile::ProcessZoneHit(const Ref<HitZone>& zone, const Ref<Collider>& collider,
                                        const Ref<ICombatEntity>& entity, Vector3 hitPoint) {
    const Ref<WeaponHitState> state = HitStateOf(entity);
    const HitZone::Outcome outcome = WalkHitZone(zone, state, damageSourceType, attackContext, hitPoint);
    const HitResult result = outcome.result;
    switch (result.type) {
        // A stopped hit still ends in FinalizeHit, but with multiplier 0, which StampedHit turns
        // into custom damage of 0.
        case HitResultType::Blocked:
        case HitResultType::Deflected:
            FinalizeHit(collider, entity, 0, hitPoint);
            zone->PlayHitEffect(result, outcome.reaction, hitPoint);
            return;
        // Absorbed and marked zones do not finalize the hit, so the projectile flies on and may
        // strike another zone of the same target.
        case HitResultType::Absorbed: return;
        case HitResultType::ZoneMarked: state->MarkZonePassed(zone); return;
        case HitResultType::Pass:
            if (result.damageMultiplier <= 0) return;
            FinalizeHit(collider, entity, result.damageMultiplier, hitPoint);
            zone->PlayHitEffect(result, outcome.reaction, hitPoint);
            return;
    }
}

AttackContext SweepingProjectile::StampedHit(Vector3 hitPoint, float multiplier) const {
    const Ref<DamageEffectSettings> effect = data ? data->damageEffectOverride : nullptr;
    const AttackContext stamped = attackContext.WithHit(hitPoint, effect);
    // The tolerance treats a multiplier of 0 as no damage; with 1 the context keeps its own
    // damage.
    if (std::abs(multiplier) < ZERO_DIRECTION_SQR) return stamped.WithCustomDamage(0);
    return stamped;
}

}  // namespace hollowmere
