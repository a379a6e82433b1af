#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/attacks/HitZone.h"

namespace hollowmere {

class ICombatEntity;
class ProjectileStats;
class WeaponHitState;

// Something that flies straight on at a constant speed from a pool, until its time is up or it has hit.
class Projectile : public Behaviour {
public:
    Event<Ref<Projectile>> OnDespawned;  // after every despawn

    void Launch(const Ref<ProjectileStats>& stats, Vector3 position, Vector3 direction);
    virtual void Despawn();

    bool IsSpawned() const { return isSpawned; }
    bool WasHit() const { return wasHit; }
    float Age() const { return age; }
    Ref<ProjectileStats> Stats() const { return data; }

protected:
    void OnFrame() override;
    // Back to the pool of the projectile's own kind.
    virtual void ReleaseToPool() = 0;

    bool isSpawned = false;
    Ref<ProjectileStats> data;
    float age = 0;  // seconds since the launch
    Vector3 position;
    Vector3 direction;
    bool wasHit = false;  // it neither moves nor sweeps any more

private:
    REFLECTED(Projectile);
};

// A projectile that finds what it passed through since the last frame with a box sweep and strikes it through the
// hit-zone rules, never hurting its own side.
class SweepingProjectile : public Projectile, public IDamageDealer {
public:
    DamageSourceType damageSourceType = DamageSourceType::Arrow;
    Weak<BoxCollider> hitBoxCollider;  // the swept volume
    int sweepLayerMask = -1;

    void Activate(AttackContext context) override { attackContext = context; }
    void Cancel() override {}
    const AttackContext& GetAttackContext() const { return attackContext; }

protected:
    void OnAfterFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void ForgetFlight();
    void Stop();
    void ProcessSweepHit(const RaycastHit& hit);
    AttackContext StampedHit(Vector3 hitPoint, float multiplier) const;

    // Whether this kind of projectile passes the collider by before its owner is looked for.
    virtual bool IgnoresCollider(const Ref<Collider>&) const { return false; }
    virtual bool SweepsWhilePaused() const { return true; }
    virtual void OnGroundHit(const RaycastHit& hit) = 0;
    virtual void FinalizeHit(const Ref<Collider>& collider, const Ref<ICombatEntity>& entity, float multiplier,
                             Vector3 hitPoint) = 0;
    // Whether the collider belongs to a projectile of the same kind as this one.
    virtual bool IsOwnKind(const Ref<Collider>& collider) const = 0;

    AttackContext attackContext;
    Vector3 previousPosition;  // of the hit box's centre, at the last sweep
    bool hasPreviousPosition = false;
    List<RaycastHit> sweepHits;                                      // reused by every sweep
    OrderedMap<Weak<ICombatEntity>, Ref<WeaponHitState>> hitStates;  // this flight's memory of each target

private:
    REFLECTED(SweepingProjectile);

    Ref<WeaponHitState> HitStateOf(const Ref<ICombatEntity>& entity);
    void ProcessZoneHit(const Ref<HitZone>& zone, const Ref<Collider>& collider, const Ref<ICombatEntity>& entity,
                        Vector3 hitPoint);
};

}  // namespace hollowmere
