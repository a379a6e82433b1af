/*
 * Keeps the player's body on the ground and turns walking input into velocity. On a physics step,
 * OnPhysicsStep drops old contacts, follows the world zones and, for a simulated body, settles the
 * ground state, applies the ground force and copies position and facing to the player record.
 * Collision callbacks feed contactCollisions, which RebuildContactPoints flattens into the
 * contactPoints that the ground test reads. MoveByDirection builds on the gravity direction left
 * by the ground update, sets the velocity and raises a flag that keeps the next ground update from
 * cancelling it. A kinematic body skips the ground work and is placed through MoveByPosition
 * instead.
 */
#include "game/player/PlayerPhysicalBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/player/body/PlayerInvisibleWalls.h"
#include "game/player/body/PlayerObstacleSidestep.h"
#include "game/player/body/PlayerPhysicsConfig.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// Also the dead zone of the walking input: MoveByDirection and ShowWalkStart treat a shorter
// direction as no input.
constexpr float DEGENERATE_LENGTH = 0.00001f;
// Ground on this layer supports the body up to STEP_SUPPORT_ANGLE instead of the configured
// maxGroundAngle, and its contact points are kept whatever their slope.
constexpr int STEEP_STEP_LAYER = 12;
// 1 << 13 = 8192. The layer is not part of GROUND_MASK, so the ground ray passes these surfaces by
// and they need a ray of their own.
constexpr int CUSTOM_GRAVITY_MASK = 8192;  // layer 13
// The walking plane is drawn foreshortened, so walking towards or away from the camera is slower on screen.
constexpr float SCREEN_DEPTH_Y = 0.5999999f;
constexpr float SCREEN_DEPTH_Z = 0.8f;

// Gives callers a plain zero vector to test or add up where normalising would divide by a length
// near zero.
Vector3 NormalizedOrZero(Vector3 vector) {
    return vector.Magnitude() <= DEGENERATE_LENGTH ? Vector3::ZERO : vector.Normalized();
}

// Degenerate vectors count as level.
float AngleOrZero(Vector3 a, Vector3 b) {
    if (a.SqrMagnitude() < 1e-12f || b.SqrMagnitude() < 1e-12f) return 0;
    return Vector3::Angle(a, b);
}

Vector3 ProjectOnPlaneOrKeep(Vector3 vector, Vector3 normal) {
    // A zero normal describes no plane. gravityNormalized can be such a normal when the world has
    // no gravity.
    if (normal.SqrMagnitude() < std::numeric_limits<float>::min()) return vector;
    return Vector3::ProjectOnPlane(vector, normal);
}

}  // namespace

REFLECT_ENUM(PlayerDynamicType);

REFLECT(PlayerPhysicalBody, Behaviour) {
    FIELD(physicsConfig);
    FIELD(invisibleWalls);
    FIELD(rb);
    FIELD(meshCollider);
    FIELD(playerView);
    FIELD(avoidanceAgent);
    FIELD(damageEffectComponent);
    FIELD(fightingQuality);
    FIELD(attackPriority);
    FIELD(isActiveCombatant);
}

void PlayerPhysicalBody::OnPhysicsStep() {
    physicsStep++;
    // Comes after the step counter has moved on, because contacts reported since the last step
    // carry the previous number.
    ExpireStaleContacts();
    TrackWorldZones();
    // Past this point the step needs a simulated body. A kinematic one still has its contacts
    // expired and its zones tracked, but its record is updated by MoveByPosition.
    if (!rb || rb->IsKinematic()) return;
    if (invisibleWalls) invisibleWalls->UpdateEdgeWallsState(rb->Position());
    hasPhysUpdatedThisFixedFrame = false;
    UpdatePhysics();
    UpdatePlayerData();
    // Cleared last: the ground update above must still see whether a walk or a dash set the
    // velocity since the last step.
    movedByDirectionThisFrame = false;
}

// Ground and contacts

void PlayerPhysicalBody::ExpireStaleContacts() {
    staleContactKeys.Clear();
    for (const auto& [key, collision] : contactCollisions) {
        // At step 10 a contact stamped 9 stays and one stamped 8 goes. This removes contacts that
        // are no longer refreshed even if no exit was reported for them.
        if (collision.lastPhysicsStep < physicsStep - 1) staleContactKeys.Add(key);
    }
    // The keys are gathered first, so that the map is not changed while the loop above walks
    // through it.
    for (const int key : staleContactKeys) contactCollisions.Remove(key);
    if (!staleContactKeys.IsEmpty()) RebuildContactPoints();
}

void PlayerPhysicalBody::UpdatePhysics() {
    // Runs once until the flag is cleared, which OnPhysicsStep does just before its own call. The
    // callers must have a body, since rb is used below without a check.
    if (hasPhysUpdatedThisFixedFrame || !physicsConfig) return;
    hasPhysUpdatedThisFixedFrame = true;
    // Starts again from world gravity; ApplyGroundForces then replaces it with the direction into
    // the ground if the body stands on something.
    gravityNormalized = NormalizedOrZero(Physics::Gravity());

    const GroundHit hit = GetGroundHit();
    Vector3 fieldNormal;
    const bool hasField = HasCustomGravityField(fieldNormal);
    Vector3 contactGravity;
    // Contacts alone are not enough: touching a step high above the ground must not hold the body
    // there, so the ground ray has to find ground close below as well.
    const bool useContactGravity = TryGetSupportingContactGravity(contactGravity) && HasGroundUnderFeet(hit);
    bool onGround = false;
    if (useContactGravity) {
        onGround = !isJumping;
    } else {
        // Sticking begins with a new collision in OnCollisionEnter and ends here as soon as the
        // ray finds no ground or ground that is too steep. Level ground coming back under the ray
        // does not restore it; only another collision start does.
        if (!IsSupportingGroundHit(hit)) shouldStickOnGround = false;
        onGround = !isJumping && shouldStickOnGround;
    }
    isOnGround = onGround;
    if (invisibleWalls) {
        // Must precede the next line: the check still holds the value of the previous update, so
        // the walls are hidden on the step in which the body loses the ground and not again on
        // each step of the fall.
        if (!isOnGround && invisibleWalls->IsWallsCheckEnabled()) invisibleWalls->ChangeWallsVisibility(false);
        invisibleWalls->SetWallsCheckEnabled(isOnGround);
    }
    ApplyGroundForces(useContactGravity, contactGravity, hit, hasField, fieldNormal);
}

void PlayerPhysicalBody::ApplyGroundForces(bool useContactGravity, Vector3 contactGravity, const GroundHit& hit,
                                           bool hasField, Vector3 fieldNormal) {
    const float weight = Physics::Gravity().Magnitude() * rb->mass;
    // On ordinary ground the force presses along the surface normal rather than straight down, so
    // the body keeps to a slope instead of sliding off it. A custom gravity surface overrides the
    // normal of the ground itself.
    if (isOnGround && !useContactGravity) {
        const Vector3 normal = hasField ? fieldNormal : NormalizedOrZero(hit.normal);
        gravityNormalized = -normal;
        rb->AddForce(-normal * weight * physicsConfig->stickForceMult, ForceMode::Force);
    } else if (isOnGround) {
        gravityNormalized = contactGravity;
        rb->AddForce(contactGravity * weight * physicsConfig->contactForceMult, ForceMode::Force);
        // Without a walk or dash, just the part of the velocity along the contact gravity
        // survives, which stops sideways sliding on a step. With gravity (0, -1, 0), a velocity of
        // (3, -1, 0) becomes (0, -1, 0).
        if (!movedByDirectionThisFrame) rb->SetVelocity(Vector3::Project(rb->Velocity(), contactGravity));
    } else if (!isJumping) {
        rb->AddForce(gravityNormalized * weight * physicsConfig->gravityFallScale, ForceMode::Acceleration);
    }
}

PlayerPhysicalBody::GroundHit PlayerPhysicalBody::GetGroundHit() const {
    const Vector3 position = rb->Position();
    // Starting 0.5 above the body finds ground level with its position or slightly above it. The
    // same 0.5 is added to the length, so the reach below the body stays groundRaycastLength.
    const Vector3 origin = position + Vector3::UP * GROUND_RAYCAST_ORIGIN_HEIGHT;
    const float length = physicsConfig->groundRaycastLength + GROUND_RAYCAST_ORIGIN_HEIGHT;
    const int hitCount = Physics::RaycastNonAlloc(origin, Vector3::DOWN, length, raycastResults, GROUND_MASK);
    // The point and normal are placeholders here; both support tests look at hasHit before
    // anything else.
    if (hitCount == 0) return {{position.x, 0, position.z}, Vector3::UP, false, 0};
    const RaycastHit& nearest = raycastResults[0];  // the hits come nearest first
    const int layer = nearest.collider ? nearest.collider->GetSceneObject()->Layer() : 0;
    return {nearest.point, nearest.normal, true, layer};
}

bool PlayerPhysicalBody::HasGroundUnderFeet(const GroundHit& hit) const {
    // The ray may reach further down than the feet. A body at height 2.0 over ground at 1.4 has a
    // gap of 0.6 and fails; ground above the body's position gives a negative gap and passes.
    return hit.hasHit && rb->Position().y - hit.position.y <= CONTACT_SUPPORT_MAX_GROUND_GAP;
}

bool PlayerPhysicalBody::IsSupportingGroundHit(const GroundHit& hit) const {
    if (!hit.hasHit || !physicsConfig) return false;
    const float allowed = hit.layer == STEEP_STEP_LAYER ? STEP_SUPPORT_ANGLE : physicsConfig->maxGroundAngle;
    return AngleOrZero(hit.normal, Vector3::UP) <= allowed;
}

bool PlayerPhysicalBody::HasCustomGravityField(Vector3& normal) const {
    normal = Vector3::ZERO;
    // Lifted slightly, so that a surface exactly at the body's position is not missed by a ray
    // starting on it.
    const Vector3 origin = rb->Position() + Vector3::UP * (1.0f / 60);
    const Physics::Hit hit =
        Physics::Raycast(origin, Vector3::DOWN, physicsConfig->groundRaycastLength, {CUSTOM_GRAVITY_MASK});
    if (!hit) return false;
    normal = hit->normal;
    return true;
}

// Adds up the normals of the contacts that can carry the body and turns the sum round. Normals (0,
// 1, 0) and (0.6, 0.8, 0) add up to (0.6, 1.8, 0), which gives a gravity of about (-0.32, -0.95,
// 0). On false, gravity holds the world direction.
bool PlayerPhysicalBody::TryGetSupportingContactGravity(Vector3& gravity) const {
    gravity = NormalizedOrZero(Physics::Gravity());
    if (!physicsConfig || contactPoints.IsEmpty()) return false;
    Vector3 sum;
    bool anySupports = false;
    for (const SerializableContactPoint& contact : contactPoints) {
        if (AngleOrZero(contact.normal, Vector3::UP) > STEP_SUPPORT_ANGLE) continue;
        sum += contact.normal;
        anySupports = true;
    }
    // A zero normal counts as level and passes the angle test above, so the sum can still be too
    // short to give a direction.
    if (!anySupports || sum.SqrMagnitude() < 0.0001f) return false;
    gravity = -sum.Normalized();
    return true;
}

bool PlayerPhysicalBody::IsValidCollision(const Collision& collision) const {
    if (!collision.collider) return false;
    const Ref<SceneObject> other = collision.collider->GetSceneObject();
    const int layer = other->Layer();
    // The same two layers as GROUND_MASK, so contacts and the ground ray agree on what ground is.
    return (layer == 11 || layer == STEEP_STEP_LAYER) && other != GetSceneObject();
}

void PlayerPhysicalBody::OnCollisionEnter(const Collision& collision) {
    if (!IsValidCollision(collision)) return;
    // Set for a contact of any slope; UpdatePhysics withdraws it if the ray finds no supporting
    // ground.
    shouldStickOnGround = true;
    StoreCollision(collision);
}

void PlayerPhysicalBody::OnCollisionStay(const Collision& collision) {
    // Renews the step stamp as well as the points; without it a lasting contact would expire.
    if (IsValidCollision(collision)) StoreCollision(collision);
}

void PlayerPhysicalBody::OnCollisionExit(const Collision& collision) {
    const int key = collision.collider ? collision.collider->GetSceneObject()->InstanceId() : 0;
    // No layer test is needed: an object that was never stored has no entry to remove, and the
    // rebuild is skipped.
    if (contactCollisions.Remove(key)) RebuildContactPoints();
}

void PlayerPhysicalBody::StoreCollision(const Collision& collision) {
    // One entry per scene object, so a report from a second collider of the same object replaces
    // the points of the first.
    const int key = collision.collider->GetSceneObject()->InstanceId();
    if (SerializableCollision* stored = contactCollisions.Find(key)) {
        stored->UpdateContactPoints(collision);
        stored->lastPhysicsStep = physicsStep;
    } else {
        SerializableCollision created = SerializableCollision::CreateFrom(collision);
        created.lastPhysicsStep = physicsStep;
        contactCollisions.Add(key, std::move(created));
    }
    RebuildContactPoints();
}

// A steep step counts with every point; other ground only where it is flat enough to stand on.
void PlayerPhysicalBody::RebuildContactPoints() {
    contactPoints.Clear();
    const Vector3 up = -NormalizedOrZero(Physics::Gravity());
    // Without a config the limit is 0 and the test below is strict, so only points on steep steps
    // are kept.
    const float maxAngle = physicsConfig ? physicsConfig->maxGroundAngle : 0;
    for (const auto& [key, collision] : contactCollisions) {
        for (const SerializableContactPoint& contact : collision.contactPoints) {
            if (collision.layer == STEEP_STEP_LAYER || AngleOrZero(contact.normal, up) < maxAngle)
                contactPoints.Add(contact);
        }
    }
    hasContactPoints = !contactPoints.IsEmpty();
    UpdateShadowCaster();
}

// Used when the body is placed elsewhere, as contacts from the old spot would go on supporting it.
// The flag is reset together with the list it describes.
void PlayerPhysicalBody::ClearContacts() {
    contactCollisions.Clear();
    contactPoints.Clear();
    hasContactPoints = false;
}

// The round shadow under the player lies flat on the ground it stands on.
void PlayerPhysicalBody::UpdateShadowCaster() {
    const Ref<Transform> caster = playerView ? playerView->CylinderShadowCaster() : nullptr;
    if (!caster) return;
    caster->GetSceneObject()->SetActive(isOnGround);
    if (!isOnGround) return;
    Vector3 sum;
    for (const SerializableContactPoint& contact : contactPoints) sum += contact.normal;
    const Vector3 normal = NormalizedOrZero(sum);
    Quaternion rotation = Quaternion::FromToRotation(Vector3::UP, normal);
    // A parent mirrored by a negative x scale reverses the roll on screen, so the z angle is
    // negated to keep the shadow on the slope.
    if (caster->Parent() && caster->Parent()->LocalScale().x < 0) {
        const Vector3 euler = rotation.EulerAngles();
        rotation = Quaternion::Euler(euler.x, euler.y, -euler.z);
    }
    caster->SetLocalRotation(rotation);
    // Rounding can push the dot product just past 1, where the arc cosine has no value.
    const float tilt = Math::Acos(Math::Clamp(Vector3::Dot(normal, Vector3::UP), -1.0f, 1.0f));
    const Vector3 scale = playerView->CylinderShadowCasterScale();
    const float cosine = Math::Cos(tilt);
    // Level ground leaves the scale as it is. At a tilt of 45 degrees y grows by 1.5 and z shrinks
    // to 0.5.
    caster->SetLocalScale({scale.x, (0.5f * Math::Sin(2 * tilt) + 1) * scale.y, cosine * cosine * scale.z});
}

// Walking

void PlayerPhysicalBody::MoveByDirection(Vector2 direction) {
    if (!physicsConfig || MainGame::IsGamePaused()) return;
    UpdatePhysics();
    if (direction.Magnitude() <= DEGENERATE_LENGTH) {
        isMoving = false;
        // Both carry over from one walking call to the next, so they are dropped when the input
        // ends and a new walk starts without them.
        faceSlide = {};
        cornerHold = {};
        SetCurrentAnimationState(AnimationState::Idle);
        return;
    }
    // Comes before the lock test, so the trigger fires once per stretch of input, even if the body
    // is locked at the time.
    if (!isMoving) {
        isMoving = true;
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerStartMoving);
    }
    if (isMovementLocked) {
        SetCurrentAnimationState(AnimationState::Idle);
        return;
    }
    SetCurrentAnimationState(AnimationState::Walk);
    playerView->UpdateAnimationDirection(GetFacingDirection(direction));
    // From here the velocity passes through a chain in which each hold takes the result of the one
    // before. The order matters, and the body receives only the final value.
    const Vector3 walkingChange = WithSidestep(WalkingVelocityChange(direction));
    const Vector3 lean{direction.x, 0, direction.y};
    const Vector3 velocity =
        PlayerObstacleSidestep::HeldAtABarredCorner(rb->Position(), walkingChange, rb->Velocity() + walkingChange);
    const Ref<Transform> inReach = ThingInReach();
    const Vector3 slid =
        PlayerObstacleSidestep::HeldAtItsEnds(rb->Position(), walkingChange, lean, velocity, inReach, faceSlide);
    const Vector3 atTheCorner =
        PlayerObstacleSidestep::HeldAtTheCornerHeWalksAt(rb->Position(), lean, slid, inReach, cornerHold);
    rb->SetVelocity(
        PlayerObstacleSidestep::HeldAtWhatTakesHisLoad(rb->Position(), lean, atTheCorner, StationForHisLoad()));
    // Keeps ApplyGroundForces from stripping the sideways velocity just set while the body rests
    // on a step.
    movedByDirectionThisFrame = true;
}

// Walking square into something small, the walk gains as strong a push to the side that clears it soonest.
Vector3 PlayerPhysicalBody::WithSidestep(Vector3 walkingChange) const {
    const Vector3 aside = PlayerObstacleSidestep::Direction(rb->Position(), walkingChange, ThingInReach());
    // A walk of (0, 0, 0.1) with an aside of (1, 0, 0) becomes (0.1, 0, 0.1). A zero aside leaves
    // the walk unchanged.
    return walkingChange + aside * walkingChange.Magnitude();
}

// Only a thing that offers him something holds him at it: an idle station that happens to be his target is walked
// round like any other obstacle, or he would stand at it with nothing to do. One that says what it waits for, as the
// empty donation box, holds him too while his hands are empty: he walked up to it to read it, and sliding past he
// would never see the words. (What a station says of a load it refuses does not hold him: he carries it on.)
Ref<Transform> PlayerPhysicalBody::ThingInReach() const {
    const Ref<PlayerController> controller = GetComponent<PlayerController>();
    const Ref<PlayerInteractionComponent> reach = controller ? controller->GetPlayerInteractionComponent() : nullptr;
    const Ref<Wgo> thing = reach ? reach->WgoUnderInteraction() : nullptr;
    if (!thing) return nullptr;
    // A thing was found, so the controller it came through exists and needs no further check.
    const Ref<PlayerData> data = controller->GetPlayerData();
    const bool emptyHanded = data && !data->HasOverheadItem();
    const bool holdsHim =
        reach->OffersSomething(thing) || (emptyHanded && PlayerInteractionComponent::SaysWhatItWaitsFor(thing));
    return holdsHim ? thing->GetTransform() : nullptr;
}

// The thing in reach whose key would take what the keeper carries, as a post takes a zombie or a grave a body.
Ref<Transform> PlayerPhysicalBody::StationForHisLoad() const {
    const Ref<PlayerController> controller = GetComponent<PlayerController>();
    const Ref<PlayerInteractionComponent> reach = controller ? controller->GetPlayerInteractionComponent() : nullptr;
    const Ref<Wgo> thing = reach ? reach->WgoUnderInteraction() : nullptr;
    const Ref<PlayerData> data = controller ? controller->GetPlayerData() : nullptr;
    // Empty hands give no station; this hold concerns carried loads alone, while ThingInReach
    // covers the rest.
    if (!thing || !data || !data->HasOverheadItem()) return nullptr;
    const Ref<IWGOInteractionHandler> handler = thing->InteractionHandler();
    return handler && handler->HasInteraction(controller) ? thing->GetTransform() : nullptr;
}

void PlayerPhysicalBody::AddDashImpulse(Vector3 impulse) {
    // Leaving early also keeps the flag below unset: a kinematic step returns before clearing it,
    // so it would linger until the body is simulated again.
    if (!rb || rb->IsKinematic()) return;
    rb->AddForce(impulse, ForceMode::Impulse);
    movedByDirectionThisFrame = true;
}

void PlayerPhysicalBody::ShowWalkStart(Vector2 direction) {
    // isMoving is read but not set, so the MoveByDirection call that follows still sees a fresh
    // start and fires PlayerStartMoving.
    if (isMoving || isMovementLocked || !physicsConfig || MainGame::IsGamePaused()) return;
    if (direction.Magnitude() <= DEGENERATE_LENGTH) return;
    SetCurrentAnimationState(AnimationState::Walk);
    playerView->UpdateAnimationDirection(GetFacingDirection(direction));
}

// On a slope the walking direction tilts with the ground, and gravity adds a push downhill.
Vector3 PlayerPhysicalBody::WalkingVelocityChange(Vector2 direction) const {
    // speed is scaled by the fixed step time below, so the result is a change of velocity for one
    // step, which the caller adds to the current velocity.
    const float speed = physicsConfig->speed * speedMultiplier;
    const Vector3 flat = NormalizedOrZero({direction.x, 0, direction.y});
    const Vector3 worldDown = NormalizedOrZero(Physics::Gravity());
    // Each projection drops one horizontal axis of the gravity, x here and z in the next line, so
    // the two rotations handle the slope along z and the slope along x separately.
    const Vector3 alongX = ProjectOnPlaneOrKeep(gravityNormalized, Vector3::RIGHT);
    const Vector3 alongZ = ProjectOnPlaneOrKeep(gravityNormalized, Vector3::BACK);
    const Quaternion tilt =
        Quaternion::FromToRotation(worldDown, alongX) * Quaternion::FromToRotation(worldDown, alongZ);
    // On level ground nothing tilts, and input (0, 1) ends as (0, 0, 0.8). On a slope rising
    // towards +x with normal (-0.6, 0.8, 0), input (1, 0) tilts to (0.8, 0.6, 0) and becomes (0.8,
    // 0.36, 0) on screen.
    const Vector3 tilted = tilt * flat;
    const Vector3 onScreen{tilted.x, SCREEN_DEPTH_Y * tilted.y, SCREEN_DEPTH_Z * tilted.z};
    // Grows with the length of the step, so it hinders walking uphill and helps downhill. On level
    // ground the projection is zero.
    const Vector3 downhill = ProjectOnPlaneOrKeep(worldDown * onScreen.Magnitude(), gravityNormalized) *
                             physicsConfig->slopeGravityMovementSlowdown;
    return (onScreen + downhill) * speed * Time::FixedDeltaTime();
}

// No code of the game holds the developer jump, so in play the body never jumps.
void PlayerPhysicalBody::HandleJump() {
    if (!physicsConfig) return;
    isJumping = false;
}

void PlayerPhysicalBody::StopMoving() {
    // Only a walk gives way to idle, so another animation in progress is not cut off. The velocity
    // is left alone.
    if (playerData && playerData->charState.Value() == AnimationState::Walk)
        SetCurrentAnimationState(AnimationState::Idle);
}

void PlayerPhysicalBody::MoveByPosition(Vector3 position, Vector2 movementDirection, bool needDirectionChange) {
    if (!rb->IsKinematic()) {
        Log::Error("Trying to move non-static RB by position");
        return;
    }
    SetCurrentAnimationState(AnimationState::Walk);
    if (needDirectionChange) playerView->UpdateAnimationDirection(movementDirection.Normalized());
    rb->SetPosition(position);
    // OnPhysicsStep returns before this call for a kinematic body, so the record would otherwise
    // miss the move.
    UpdatePlayerData();
}

Vector2 PlayerPhysicalBody::GetFacingDirection(Vector2 movementDirection) const {
    // Aiming outranks the lock, and the lock outranks the walking direction, so a player who aims
    // can walk backwards.
    if (hasAimDirection) return aimDirection;
    if (isSetRotationLocked) return playerData->GetDirection();
    return movementDirection.Normalized();
}

void PlayerPhysicalBody::SetFacingDirection(Vector2 direction) {
    if (direction.SqrMagnitude() < 0.0001f) return;
    const Vector2 unit = direction.Normalized();
    // With the lock set, this method turns just the view. Without it the record must already be
    // present.
    if (!isSetRotationLocked) playerData->SetDirection(unit);
    playerView->UpdateAnimationDirection(unit);
}

void PlayerPhysicalBody::SetAimDirection(Vector2 direction) {
    if (direction.SqrMagnitude() < 0.0001f) return;
    aimDirection = direction.Normalized();
    // Stays in force until ClearAimDirection or UnPrepareFromGame, so walking does not turn the
    // view meanwhile.
    hasAimDirection = true;
    if (!isSetRotationLocked) playerData->SetDirection(aimDirection);
    playerView->UpdateAnimationDirection(aimDirection);
}

void PlayerPhysicalBody::ClearAimDirection() {
    // Neither view nor record turns here; the last facing stays until something sets a new one.
    hasAimDirection = false;
    aimDirection = Vector2::ZERO;
}

void PlayerPhysicalBody::SetCurrentAnimationState(AnimationState state) {
    if (playerData) playerData->charState.SetValue(state);
    if (playerView && playerView->GetPlayerAnimation()) playerView->GetPlayerAnimation()->SetState(state);
}

void PlayerPhysicalBody::UpdatePlayerData() {
    if (!playerData) return;
    const Vector3 position = rb->Position();
    // prevPosition moves only when the record is written, so slow drift adds up: at 0.0006 per
    // step the second step reaches 0.0012 and is written.
    if (Vector3::Distance(position, prevPosition) > 0.001f) {
        prevPosition = position;
        playerData->position.SetValue(position);
    }
    const Ref<PlayerAnimation> animation = playerView ? playerView->GetPlayerAnimation() : nullptr;
    if (!animation) return;
    // A facing counts as handed over only once the record took it: a record whose facing was locked meanwhile
    // catches up when it thaws, and a facing set on the record from outside stands until the body turns.
    const Vector2 direction = animation->GetDirection();
    if (Vector2::Distance(direction, prevDirection) <= 0.001f) return;
    playerData->SetDirection(direction);
    if (Vector2::Distance(direction, playerData->GetDirection()) <= 0.001f) prevDirection = direction;
}

// The kinematic switch

void PlayerPhysicalBody::SetNonKinematicFlag(PlayerDynamicType requester, bool isDynamic) {
    // Does not touch the body itself: Init registered SetDynamicActive as the flag's callback, and
    // the switch is made there.
    dynamicMultiFlag.UpdateFlag(requester, isDynamic);
}

void PlayerPhysicalBody::SetDynamicActive(bool isDynamic) {
    // Muted before the switch, so zone triggers stirred up by it already find the body hidden.
    // Each call restarts the mute, even if the body is already in the requested state.
    Mute();
    if (rb) rb->SetKinematic(!isDynamic);
}

void PlayerPhysicalBody::LockMovement(bool isLock) {
    isMovementLocked = isLock;
    // Goes straight to SetDynamicActive and leaves the requesters' flags as they were.
    SetDynamicActive(!isLock);
}

void PlayerPhysicalBody::ResetSimulationState() {
    isMovementLocked = false;
    // The bound names the last enumerator, so a requester added after ByWork needs a new bound
    // here.
    for (int requester = 0; requester <= static_cast<int>(PlayerDynamicType::ByWork); requester++)
        dynamicMultiFlag.UpdateFlag(static_cast<PlayerDynamicType>(requester), true);
    // LockMovement and InitNetworkPlayer make the body kinematic without the flags, so freeing the
    // flags alone may not bring it back.
    if (rb && rb->IsKinematic()) rb->SetKinematic(false);
    // Last, because the flag updates above can run SetDynamicActive, which starts a new mute.
    CancelMute();
}

// Contacts kept between steps

SerializableCollision SerializableCollision::CreateFrom(const Collision& collision) {
    // The step stamp stays 0 here; StoreCollision has to set it, or the contact would soon be
    // expired. The collision must have a collider, which IsValidCollision has checked.
    SerializableCollision created;
    created.goHashCode = collision.collider->GetSceneObject()->InstanceId();
    created.layer = collision.collider->GetSceneObject()->Layer();
    created.contactPoints = GetContactPoints(collision);
    return created;
}

void SerializableCollision::UpdateContactPoints(const Collision& collision) {
    // Replaces the whole list, so points that are no longer touched vanish; the layer stays as it
    // was at the first contact.
    contactPoints = GetContactPoints(collision);
}

List<SerializableContactPoint> SerializableCollision::GetContactPoints(const Collision& collision) {
    List<SerializableContactPoint> points;
    for (const ContactPoint& contact : collision.contacts) points.Add({contact.point, contact.normal});
    return points;
}

}  // namespace hollowmere
