/*
 * Decides when the physics engine simulates a drop and keeps its colliders in step with that.
 * OnPhysicsStep drives it: it grows the collider, lets UpdateDropPhysics bounce or unstack the
 * drop, then has TrySettle count still steps until the drop is put to rest. Three flags,
 * isChunkVisible, isPhysicDisabled and isSettled, decide whether the body is dormant, and
 * ApplyRigidbodyState must run after a change to one of them. SetNonPhysicState is the gate
 * between moves by code and the engine. The bounce comes in two kinds, a physics impulse or a
 * curve that moves the meshes.
 */
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/VisualConsts.h"
#include "game/foundation/MireTimer.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/items/drops/DropViewAtomMeshElement.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"

namespace hollowmere {
namespace {

namespace Layers = MireConsts::Layers;

constexpr float UNSTACK_QUERY_RADIUS = 0.7F;
constexpr float UNSTACK_MAX_DIRECTION_Y = 0.5F;  // a push steeper than this means the drop lies on top
constexpr float UNSTACK_MIN_STEP = 0.05F;
constexpr float BOUNCE_VERTICAL_SPEED = 0.001F;
constexpr float BOUNCE_RETURN_SECONDS = 0.2F;
constexpr float LOST_SUPPORT_FALL_SPEED = 0.5F;
constexpr Vector3 STACKED_ABOVE_HALF_EXTENTS{0.5F, 4, 0.5F};
constexpr float STACKED_ABOVE_RISE = 4;
constexpr float STACKED_ABOVE_MIN_HEIGHT = 0.2F;
constexpr float STACKED_ABOVE_HORIZONTAL_SQR = 0.25F;
constexpr float MIN_SCALE_Y = 0.0001F;
constexpr int DROP_LAYER_MASK = 1 << Layers::DROP;

template <class T, class Value>
void SetIfDifferent(T& target, const Value& wanted) {
    if (target != wanted) target = wanted;
}

void ExcludeDropLayer(const Ref<Collider>& collider) {
    // The bit is added to the mask, so layers excluded earlier stay excluded.
    if (collider) collider->SetExcludedLayers(collider->ExcludedLayers() | DROP_LAYER_MASK);
}
}  // namespace

// Hidden, settled and code-moved drops cost the physics nothing: no gravity, no interpolation, no sweeps.
void DropView::ApplyRigidbodyState() {
    const Ref<Rigidbody> body = rb.Get();
    if (!body) return;
    const bool dormant = !isChunkVisible || isPhysicDisabled || isSettled;
    SetIfDifferent(body->continuous, !dormant);
    SetIfDifferent(body->interpolate, !dormant);
    if (body->IsKinematic() != dormant) body->SetKinematic(dormant);
    SetIfDifferent(body->useGravity, !dormant);
}

// Ends the rest, but not the other two reasons to be dormant: in a hidden chunk or during a move
// by code the body stays kinematic, and only the counter and the flag change.
void DropView::WakeUp() {
    settleStillFrames = 0;
    if (isSettled) isSettled = false;
    ApplyRigidbodyState();
    const Ref<Rigidbody> body = rb.Get();
    if (body && !body->IsKinematic()) body->WakeUp();
}

void DropView::SetSettled(bool settled) {
    if (isSettled == settled) return;
    isSettled = settled;
    settleStillFrames = 0;
    const Ref<Rigidbody> body = rb.Get();
    if (settled && body) {
        // Cleared before the body turns kinematic, so no leftover motion is carried into the rest.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    ApplyRigidbodyState();
}

void DropView::SetWorldPosition(Vector3 position) {
    GetTransform()->SetPosition(position);
    if (const Ref<Rigidbody> body = rb.Get()) body->SetPosition(position);
}

void DropView::OnPhysicsStep() {
    if (MainGame::IsGamePaused() || isReleasedToPool || isDespawning || !data) return;
    // Growth comes before the next return, so it also goes on in a hidden chunk or while physics
    // is off.
    if (!isColliderFullyGrown) UpdateCollidersSizes();
    if (isSettled || isPhysicDisabled) return;
    if (isChunkVisible) {
        UpdateDropPhysics(Time::FixedDeltaTime());
        TrySettle();
    } else {
        settleStillFrames = 0;
    }
}

void DropView::TrySettle() {
    // These states are pending work that a frozen body could not finish, such as a kick whose
    // impulse has not yet shown up as speed.
    const bool busy = isSettled || isPhysicDisabled || isMergeDelayed || shouldPlayBounce || isKicked ||
                      !isColliderFullyGrown || moveToCollectorSequence || moveToPositionSequence || isTimedCollecting;
    if (busy) return;
    const Ref<Rigidbody> body = rb.Get();
    if (body && !body->IsSleeping()) {
        const bool moving = body->Velocity().SqrMagnitude() > SETTLE_VELOCITY_SQR ||
                            body->AngularVelocity().SqrMagnitude() > SETTLE_VELOCITY_SQR;
        if (moving) {
            settleStillFrames = 0;
            return;
        }
    }
    if (++settleStillFrames >= SETTLE_STILL_FRAMES) SetSettled(true);
}

// A new small drop starts with a tiny collider and grows it back, so it does not burst out of whatever it spawned in.
void DropView::SetColliderSmall() {
    const Ref<CapsuleCollider> collider = smallItemCollider.Get();
    if (!collider) {
        // Without a collider there is nothing to grow, and a flag left down would keep TrySettle
        // from ever letting the drop rest.
        isColliderFullyGrown = true;
        return;
    }
    // Remembered as the size to grow back to, so the collider must have its full radius when this
    // is called: a second call on a shrunken one would store the small radius.
    smallColliderRadius = collider->Radius();
    collider->SetRadius(START_COL_RADIUS);
    isColliderFullyGrown = smallColliderRadius <= START_COL_RADIUS;
}

void DropView::UpdateCollidersSizes() {
    const Ref<CapsuleCollider> collider = smallItemCollider.Get();
    if (isColliderFullyGrown || !collider) return;
    const float radius = collider->Radius();
    // One step of growth per physics step. When less than a step is left, the stored radius is set
    // exactly, so rounding does not leave the collider slightly off.
    if (radius < smallColliderRadius && smallColliderRadius - radius >= COL_RADIUS_STEP) {
        collider->SetRadius(radius + COL_RADIUS_STEP);
    } else {
        collider->SetRadius(smallColliderRadius);
        isColliderFullyGrown = true;
    }
}

void DropView::UpdateDropPhysics(float) {
    const Ref<Rigidbody> body = rb.Get();
    // Waits until the drop no longer rises, then fires once, as the flag is lowered first. It
    // stands above the merge-delay check, so the bounce is not held up by that delay.
    if (shouldPlayBounce && isPhysicBounce && body && body->Velocity().y <= BOUNCE_VERTICAL_SPEED) {
        shouldPlayBounce = false;
        DoBounceFromGround();
    }
    if (isPhysicDisabled || isMergeDelayed || !data) return;
    if (data->Size() == ItemSize::Small) {
        const Ref<CapsuleCollider> collider = smallItemCollider.Get();
        if (collider && collider->IsTrigger()) SetCollidersTriggerState(false);
        return;
    }
    const QueryFilter filter(POSSIBLE_MASK, Triggers::Collide, OVERLAP_COLLIDERS_MAX_COUNT);
    const List<Ref<Collider>> found = Physics::OverlapSphere(GetTransform()->Position(), UNSTACK_QUERY_RADIUS, filter);
    if (found.IsEmpty()) {
        SetCollidersTriggerState(false);
        return;
    }
    const Ref<Collider> own = DisplayedPhysicsCollider();
    if (!own) return;
    const Ref<Transform> ownTransform = own->GetTransform();
    for (const Ref<Collider>& other : found) {
        if (other == own) continue;
        const Ref<DropView> otherView = DropViewOf(other);
        if (otherView.Get() == this) continue;
        // A collider that belongs to no drop is always tested. Another drop counts only if its
        // physics is on and neither of the two passes through items.
        const bool testable =
            !otherView || (!otherView->isPhysicDisabled && !ignoresItemCollisions && !otherView->ignoresItemCollisions);
        if (!testable) continue;
        Vector3 direction;
        float distance = 0;
        const Ref<Transform> otherTransform = other->GetTransform();
        const bool overlaps =
            Physics::ComputePenetration(own, ownTransform->Position(), ownTransform->Rotation(), other,
                                        otherTransform->Position(), otherTransform->Rotation(), direction, distance);
        // For a direction of length 1, 0.5 is 30 degrees above the horizontal: flatter pushes
        // slide the drop aside, steeper ones mean a stack and are left alone. One overlap is
        // solved per step, because the move makes the remaining results stale.
        if (overlaps && direction.y <= UNSTACK_MAX_DIRECTION_Y) {
            UnstackAlongSurface(direction, distance);
            return;
        }
    }
}

void DropView::UnstackAlongSurface(Vector3 penetrationDirection, float penetrationDistance) {
    Vector3 normal;
    if (!TryGetGroundNormal(normal)) normal = Vector3::UP;
    const Vector3 along = GetSurfaceSeparationDirection(penetrationDirection, normal);
    // A penetration of 0.01 still moves the drop by 0.05, so that barely touching drops come apart
    // instead of creeping; one of 0.3 moves it by 0.3.
    Vector3 target = GetTransform()->Position() + along * Math::Max(penetrationDistance, UNSTACK_MIN_STEP);
    Vector3 snapped;
    if (TrySnapToGround(target, snapped)) target = snapped;
    ApplySyncedWorldPosition(VisualConsts::GetRoundedPosXZ(target, 2, 1));
}

// Looked up afresh on each call, because the active visual can change; null when that visual is
// not a mesh one or has no element.
Ref<Collider> DropView::DisplayedPhysicsCollider() const {
    const Ref<DropViewAtomMesh> mesh = As<DropViewAtomMesh>(activeDropViewAtom.Get());
    const Ref<DropViewAtomMeshElement> element = mesh ? mesh->MeshElement() : nullptr;
    return element ? element->physicsCollider.Get() : nullptr;
}

Ref<SceneObject> DropView::DisplayedColliderContainer() const {
    const Ref<DropViewAtomMesh> mesh = As<DropViewAtomMesh>(activeDropViewAtom.Get());
    const Ref<DropViewAtomMeshElement> element = mesh ? mesh->MeshElement() : nullptr;
    return element ? element->colliderContainer.Get() : nullptr;
}

// Each big drop carries a thin flat top, so that what lands on it lies still instead of rolling off a rounded shape.
void DropView::SyncBigDropTopSurface(bool physicsEnabled) {
    const Ref<BoxCollider> surface = bigDropTopSurface.Get();
    if (!surface) return;
    const Ref<Collider> phys = DisplayedPhysicsCollider();
    const bool wanted = data && data->Size() == ItemSize::Big && physicsEnabled && !ignoresItemCollisions && phys;
    if (wanted) ApplyBigDropTopSurfaceShape(phys);
    surface->GetSceneObject()->SetActive(wanted);
}

void DropView::ApplyBigDropTopSurfaceShape(const Ref<Collider>& phys) {
    const Ref<BoxCollider> surface = bigDropTopSurface.Get();
    if (!surface || !phys) return;
    const Bounds world = phys->GetBounds();
    const Vector3 c = world.center;
    const Vector3 e = world.extents;
    const Ref<Transform> transform = GetTransform();
    const float scaleY = Math::Max(transform->WorldScale().y, MIN_SCALE_Y);
    const Ref<Transform> surfaceTransform = surface->GetTransform();
    // Half a thickness below the top of the bounds makes the upper faces flush. With a centre at
    // 1, an extent of 0.4 and a thickness of 0.1, the box is centred at 1.35 and reaches 1.4.
    const Vector3 top = Vector3(c.x, c.y + e.y - BigDropTopSurfaceThickness / 2, c.z);
    surface->SetCenter(surfaceTransform->InverseTransformPoint(top));
    const Vector3 size = transform->InverseTransformVector({2 * e.x, BigDropTopSurfaceThickness, 2 * e.z});
    // Collider sizes are local: a thickness of 0.1 under a scale of 2 is stored as 0.05. A turned
    // transform can make a converted length negative, hence the absolute values.
    surface->SetSize({Math::Abs(size.x), BigDropTopSurfaceThickness / scaleY, Math::Abs(size.z)});
    if (phys->SharedMaterial()) surface->SetSharedMaterial(phys->SharedMaterial());
}

// For a big drop the flag switches the displayed collider off rather than making it a trigger. The
// container is preferred, as it may hold several colliders.
void DropView::SetCollidersTriggerState(bool isTrigger) {
    if (const Ref<CapsuleCollider> collider = smallItemCollider.Get()) collider->SetTrigger(isTrigger);
    if (!data) {
        SyncBigDropTopSurface(false);
        ApplyItemCollisionFilter();
        return;
    }
    if (data->Size() == ItemSize::Big) {
        if (const Ref<SceneObject> container = DisplayedColliderContainer()) {
            container->SetActive(!isTrigger);
        } else if (const Ref<Collider> phys = DisplayedPhysicsCollider()) {
            phys->SetEnabled(!isTrigger);
        }
    }
    // Has to follow the switch above, since the surface takes its shape from the bounds of the
    // collider just turned on.
    SyncBigDropTopSurface(data->Size() == ItemSize::Big && !isTrigger);
    ApplyItemCollisionFilter();
}

// An item that may not be destroyed passes through other drops, and they through it.
void DropView::ApplyItemCollisionFilter() {
    if (!ignoresItemCollisions) return;
    ExcludeDropLayer(smallItemCollider.Get());
    ExcludeDropLayer(bigDropTopSurface.Get());
    ExcludeDropLayer(DisplayedPhysicsCollider());
    // Inactive ones are included, since the container may have just been switched off.
    if (const Ref<SceneObject> container = DisplayedColliderContainer())
        for (const Ref<Collider>& collider : container->GetComponentsInChildren<Collider>(Inactive::Include))
            ExcludeDropLayer(collider);
}

void DropView::SetNestedCollidersEnabled(bool enabled) {
    for (const Ref<Collider>& collider : EnsureAllNestedColliders()) collider->SetEnabled(enabled);
}

const List<Ref<Collider>>& DropView::EnsureAllNestedColliders() {
    // Gathered once and kept, so a collider added later is missing until the list is emptied.
    if (!allNestedColliders) allNestedColliders = GetComponentsInChildren<Collider>(Inactive::Include);
    return *allNestedColliders;
}

void DropView::SetNonPhysicState(bool disabled) {
    const Ref<Rigidbody> body = rb.Get();
    if (disabled) {
        ForceStopBounce();
        if (body) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
        isPhysicDisabled = true;
        ApplyRigidbodyState();
        SetCollidersTriggerState(true);
        return;
    }
    // Lowered before WakeUp, which would otherwise leave the body kinematic.
    isPhysicDisabled = false;
    WakeUp();
    SetCollidersTriggerState(false);
    if (body) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void DropView::FallFromLostSupport() {
    WakeUp();
    const Ref<Rigidbody> body = rb.Get();
    if (body && !body->IsKinematic()) body->SetVelocity({0, -LOST_SUPPORT_FALL_SPEED, 0});
}

void DropView::WakeDropsStackedAbove() {
    if (!data) return;
    const Vector3 position = GetTransform()->Position();
    const QueryFilter filter(DROP_LAYER_MASK, Triggers::Ignore, OVERLAP_COLLIDERS_MAX_COUNT);
    // The box is 8 high and starts at this drop's own height, so a whole column is woken in one
    // call.
    const List<Ref<Collider>> found = Physics::OverlapBox(position + Vector3(0, STACKED_ABOVE_RISE, 0),
                                                          STACKED_ABOVE_HALF_EXTENTS, Quaternion::IDENTITY, filter);
    List<Ref<DropView>> woken;
    for (const Ref<Collider>& collider : found) {
        const Ref<DropView> other = DropViewOf(collider);
        // A drop with several colliders is found several times; the list keeps it to one push.
        if (!other || other.Get() == this || woken.Contains(other)) continue;
        if (other->isPhysicDisabled || other->isDespawning || other->isReleasedToPool) continue;
        const Vector3 otherPosition = other->GetTransform()->Position();
        // The squared limit 0.25 is a radius of 0.5, so the corners of the box fall out: at 0.45
        // by 0.45 the sum is 0.405.
        const bool above = otherPosition.y >= position.y + STACKED_ABOVE_MIN_HEIGHT &&
                           (otherPosition - position).WithY(0).SqrMagnitude() <= STACKED_ABOVE_HORIZONTAL_SQR;
        if (!above) continue;
        woken.Add(other);
        other->FallFromLostSupport();
    }
}

// A settled drop is woken by a moving drop, not by another settled one.
void DropView::TryWakeFromDropCollision(const Ref<Collider>& other) {
    if (!isSettled) return;
    const Ref<DropView> otherView = DropViewOf(other);
    if (otherView && otherView.Get() != this && !otherView->isPhysicDisabled && !otherView->isSettled) WakeUp();
}

void DropView::PrepareBounce() {
    if (!shouldPlayBounce || isPhysicBounce) return;
    if (bounceTime <= 0 || bounceAnimationCurves.IsEmpty()) {
        // Otherwise TrySettle would wait for a bounce that never comes.
        shouldPlayBounce = false;
        return;
    }
    bounceAnimationCurve = bounceAnimationCurves[Random::Range(0, bounceAnimationCurves.Count())].curve;
    bounceTimer = 0;
    // ForceStopBounce raises the counter, so a timer from an earlier bounce finds another number
    // and does nothing.
    const int playId = bouncePlayId;
    MireTimer::AddTimer(bounceTime, {this, [this, playId] {
                                         if (bouncePlayId == playId && !isReleasedToPool) StopBounce();
                                     }});
}

void DropView::PlayBounce() {
    const Ref<Transform> meshes = bigItemMeshesTransform.Get();
    if (!meshes || !bounceAnimationCurve || bounceTime <= 0 || bounceTimer >= bounceTime) return;
    bounceTimer += Time::DeltaTime();
    const float value = bounceAnimationCurve->Evaluate(Math::Clamp01(bounceTimer / bounceTime));
    // A curve value that is not finite would spoil the transform, so in that frame the meshes keep
    // their last position.
    if (std::isfinite(value))
        meshes->SetLocalPosition(bigItemMeshesStartLocalPosition + Vector3::UP * value * bounceHeight);
}

void DropView::StopBounce() {
    const Ref<Transform> meshes = bigItemMeshesTransform.Get();
    if (!bounceAnimationCurve || !meshes) return;
    bounceAnimationCurve.reset();
    shouldPlayBounce = false;
    Tweens::Kill(meshes, true);
    Tweens::LocalMove(meshes, bigItemMeshesStartLocalPosition, BOUNCE_RETURN_SECONDS);
}

// The immediate form of StopBounce: the meshes jump home without a tween, as SetNonPhysicState
// needs before code takes over the drop.
void DropView::ForceStopBounce() {
    bounceAnimationCurve.reset();
    ++bouncePlayId;
    shouldPlayBounce = false;
    if (const Ref<Transform> meshes = bigItemMeshesTransform.Get()) {
        Tweens::Kill(meshes, true);
        meshes->SetLocalPosition(bigItemMeshesStartLocalPosition);
    }
}

void DropView::DoBounceFromGround() {
    const Ref<Rigidbody> body = rb.Get();
    if (!body || !data) return;
    const float impulse = data->IsDroppedFromPlayer() ? bounceForceImpulseFromPlayer : bounceForceImpulse;
    body->AddForce(Vector3::UP * impulse, ForceMode::Impulse);
}

}  // namespace hollowmere
