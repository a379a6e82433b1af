/*
 * Finds the colliders overlapping an area and damages the active combatants of one team among
 * them. Activate, which also runs on enabling, asks Overlaps for a query shaped by colliderType,
 * then maps each collider found to its combat entity. An unset or destroyed area does nothing.
 */
#include "game/fights/agents/AOEDamageSource.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {

namespace {

QueryFilter AreaFilter() {
    return QueryFilter(QueryFilter::ALL_LAYERS, Triggers::Ignore, AOEDamageSource::MAX_COLLIDERS);
}

Vector3 Axis(int direction) {
    if (direction == 0) return {1, 0, 0};
    if (direction == 1) return {0, 1, 0};
    return {0, 0, 1};
}

// The largest world scale of the two axes across the capsule.
float CrossScale(Vector3 scale, int direction) {
    // Absolute values make mirrored axes count by size: a scale of (1, -3, 2) with the capsule
    // along x gives 3.
    if (direction == 0) return std::max(std::abs(scale.y), std::abs(scale.z));
    if (direction == 1) return std::max(std::abs(scale.x), std::abs(scale.z));
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

List<Ref<Collider>> CapsuleOverlaps(const Ref<CapsuleCollider>& capsule) {
    const Ref<Transform> transform = capsule->GetTransform();
    const Vector3 axis = Axis(capsule->Direction());
    // The query takes the centres of the two end caps, not the tips. With height 4 and radius 1
    // this is 2 - 1 = 1, so the centres lie one local unit either side of the middle.
    const float halfSegment = capsule->Height() / 2 - capsule->Radius();
    const Vector3 start = transform->TransformPoint(capsule->Center() + axis * halfSegment);
    const Vector3 end = transform->TransformPoint(capsule->Center() - axis * halfSegment);
    // TransformPoint has already scaled the segment, but the radius is a plain length and needs
    // its scale applied here.
    const float radius = capsule->Radius() * CrossScale(transform->WorldScale(), capsule->Direction());
    return Physics::OverlapCapsule(start, end, radius, AreaFilter());
}

}  // namespace

REFLECT_ENUM(ColliderType);

REFLECT(AOEDamageSource, Behaviour) {
    FIELD(col);
    FIELD(colliderType);
    FIELD(damagingTeamType);
    FIELD(damage);
}

List<Ref<Collider>> AOEDamageSource::Overlaps(const Ref<Collider>& area) const {
    const Bounds bounds = area->GetBounds();
    switch (colliderType) {
        case ColliderType::Box:
            return Physics::OverlapBox(bounds.center, bounds.Size(), area->GetTransform()->Rotation(), AreaFilter());
        case ColliderType::Sphere: {
            // The largest half-extent is the radius, so extents of (2, 1, 1) give 2.
            const float radius = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
            return Physics::OverlapSphere(bounds.center, radius, AreaFilter());
        }
        case ColliderType::Capsule: {
            const Ref<CapsuleCollider> capsule = As<CapsuleCollider>(area);
            return capsule ? CapsuleOverlaps(capsule) : List<Ref<Collider>>{};
        }
    }
    // Reached when colliderType holds a value outside the enum; nothing is hit.
    return {};
}

void AOEDamageSource::Activate() {
    const Ref<Collider> area = col;
    if (!area) return;
    List<Ref<ICombatEntity>> damaged;
    for (const Ref<Collider>& found : Overlaps(area)) {
        const Ref<ICombatEntity> entity =
            found ? found->GetComponentInParent<ICombatEntity>(Inactive::Include) : nullptr;
        if (!entity || !entity->IsActiveCombatant()) continue;
        // One fighter can own several colliders, so the list keeps it from being hurt once per
        // collider. It is local to the call, and the next activation can hurt the same fighter
        // again.
        if (entity->GetTeamType() != damagingTeamType || damaged.Contains(entity)) continue;
        Log::Message("Applying damage to {0}, damage: {1}", entity->CombatEntityUID(), damage);
        if (const Ref<HPComponent> hp = entity->CombatEntityHpComponent()) hp->ApplyDamage(damage);
        damaged.Add(entity);
    }
}

}  // namespace hollowmere
