/*
 * Finds the spot for a drop that enters the world and moves drops that are in the way of others.
 * PlaceInWorld sends small drops through a random offset and a light kick, while big ones try a
 * list of searches from best to worst and then push their neighbours aside. The spot search writes
 * only to the drop data, whereas pushes run along the ground surface and end in
 * ApplySyncedWorldPosition, so that data, transform and body hold the same point. The rest handles
 * kicks, which the isKicked flag limits to one at a time, and the rescue from water.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/VisualConsts.h"
#include "game/foundation/ListExtensions.h"
#include "game/foundation/MireTimer.h"
#include "game/foundation/Sampling.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

namespace Layers = MireConsts::Layers;

constexpr int SPAWN_OFFSET_TRIES = 16;
constexpr float SPAWN_FREE_SPOT_RADIUS = 0.05F;
constexpr float SPAWN_KICK_FORCE_FACTOR = 0.33F;
constexpr float SPAWN_KICK_MIN_OFFSET_SQR = 0.0001F;
constexpr float OVERLAP_TEST_DIR_SCALE = 0.5F;
constexpr int GRID_STEPS = 20;
constexpr float GRID_STEP = 0.19999999F;  // the float just below 0.2
constexpr Vector3 SAMPLE_BOX{2, 0.2F, 2};
constexpr float SAMPLE_MIN_DISTANCE = 0.6F;
constexpr float SAMPLE_OBSTACLE_QUERY_RADIUS = 2;
constexpr float SAMPLE_OBSTACLE_DISTANCE = 0.6F;
constexpr float SAMPLE_BIG_DROP_DISTANCE = 0.6F;
constexpr float SAMPLE_SMALL_DROP_DISTANCE = 0.12F;
constexpr int SAMPLE_QUERY_MASK =
    (1 << Layers::INTERACTABLE) | (1 << Layers::OBSTACLES) | (1 << Layers::PLAYER) | (1 << Layers::DROP);
constexpr float ABOVE_PLAYER_HEIGHT = 0.5F;
constexpr float ABOVE_PLAYER_HORIZONTAL_SQR = 0.01F;
constexpr Vector3 PUSH_HALF_EXTENTS{0.4F, 0.1F, 0.2F};
constexpr float PUSH_BOX_RISE = 0.2F;
constexpr float PUSH_MIN_SEPARATION = 0.8F;
constexpr float RESTS_ON_HEIGHT = 0.02F;
constexpr float RESTS_ON_HORIZONTAL_SQR = 0.0025F;
constexpr int PUSHED_KINEMATIC_STEPS = 2;
constexpr float TINY_LENGTH = 0.00001F;

float HorizontalSqrDistance(Vector3 a, Vector3 b) { return (a - b).WithY(0).SqrMagnitude(); }

// The unit vector, or zero for one too short to have a direction.
Vector3 SafeNormalized(Vector3 vector) {
    const float length = vector.Magnitude();
    return length > TINY_LENGTH ? vector / length : Vector3::ZERO;
}

// Projects onto the plane of the normal. Dividing by the squared length lets the normal have
// another length than 1: for (1, 1, 0) against (0, 2, 0), 2 / 4 of the normal is taken off and (1,
// 0, 0) is left. A zero normal leaves the vector as it is.
Vector3 RemoveComponentAlong(Vector3 vector, Vector3 normal) {
    const float normalSqr = normal.SqrMagnitude();
    if (normalSqr < Math::EPSILON) return vector;
    return vector - normal * (Vector3::Dot(vector, normal) / normalSqr);
}

// The scene the player is in, or null while player or world data are missing; callers then go on
// as if no drops were known.
Ref<GameSceneData> PlayerSceneData() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WorldData> world = MainGame::GetWorldData();
    return player && world ? world->GetGameSceneDataById(player->currentGameSceneId) : nullptr;
}

// A ground point snapped and put on the pixel grid, as every drop that is moved along the ground is.
Vector3 SnapAndRound(Vector3 target) {
    Vector3 snapped;
    if (SpecialPhysicsCastUtils::TrySnapDropPosToTopmostGround(target, snapped)) target = snapped;
    return VisualConsts::GetRoundedPosXZ(target, 2, 1);
}

bool IsOverlappingSomething(Vector3 pos, Vector3 dir, float radius) {
    const QueryFilter filter(DropView::POSSIBLE_MASK, Triggers::Collide, DropView::OVERLAP_COLLIDERS_MAX_COUNT);
    return !Physics::OverlapSphere(pos + dir * OVERLAP_TEST_DIR_SCALE, radius, filter).IsEmpty();
}

List<Vector3> GetOccupiedBigDropPositions(const SGuid& excludeUniqueId) {
    List<Vector3> positions;
    const Ref<GameSceneData> scene = PlayerSceneData();
    if (!scene) return positions;
    for (const Ref<DropData>& drop : scene->droppedItems) {
        if (!drop || drop->IsRemoving() || drop->Size() != ItemSize::Big) continue;
        // The drop being placed may be in the list already and must not block its own spot.
        if (drop->UniqueId() == excludeUniqueId) continue;
        positions.Add(drop->Position());
    }
    return positions;
}

// Returns true with a free ground point in pos. On false, hasStack tells whether stackPos holds a
// place on top of the nearest occupant; the outputs are reset first, so the caller does not read
// old values.
bool TryGetSpawnPosFromSample(Vector3 gridCenter, Vector3& pos, Vector3& stackPos, bool& hasStack) {
    pos = Vector3::ZERO;
    stackPos = Vector3::ZERO;
    hasStack = false;
    PoissonDiskSampler3D sampler(SAMPLE_BOX.x, SAMPLE_BOX.y, SAMPLE_BOX.z, SAMPLE_MIN_DISTANCE);
    const QueryFilter filter(SAMPLE_QUERY_MASK, Triggers::Collide, DropView::OVERLAP_COLLIDERS_MAX_COUNT);
    const List<Ref<Collider>> nearby = Physics::OverlapSphere(gridCenter, SAMPLE_OBSTACLE_QUERY_RADIUS, filter);
    const Ref<GameSceneData> scene = PlayerSceneData();
    List<Vector3> candidates;
    Ref<DropData> stackCandidate;
    float stackCandidateDistance = Math::INFINITE;
    for (Vector3 sample : sampler.Samples()) {
        // With a box side of 2, taking off half turns 0 to 2 into -1 to 1 around the centre. The
        // sampled height is dropped, as the ground snap sets it.
        const Vector3 point = gridCenter + Vector3(sample.x - SAMPLE_BOX.x / 2, 0, sample.z - SAMPLE_BOX.z / 2);
        // Drop colliders are left out here, since the list of dropped items below covers them with
        // a reach that depends on size.
        const bool blocked = nearby.Any([&](const Ref<Collider>& collider) {
            return collider->Layer() != Layers::DROP &&
                   Vector3::Distance(collider->GetBounds().center, point) <= SAMPLE_OBSTACLE_DISTANCE;
        });
        if (blocked) continue;
        Ref<DropData> occupant;
        if (scene) {
            occupant = scene->droppedItems.Find([&](const Ref<DropData>& drop) {
                const float reach =
                    drop->Size() == ItemSize::Small ? SAMPLE_SMALL_DROP_DISTANCE : SAMPLE_BIG_DROP_DISTANCE;
                return Vector3::Distance(drop->Position(), point) <= reach;
            });
        }
        if (occupant) {
            const float distance = HorizontalSqrDistance(occupant->Position(), gridCenter);
            if (distance < stackCandidateDistance) {
                stackCandidate = occupant;
                stackCandidateDistance = distance;
            }
            continue;
        }
        Vector3 snapped;
        if (SpecialPhysicsCastUtils::TrySnapDropPosToTopmostGround(point, snapped) &&
            SpecialPhysicsCastUtils::IsReachableDropElevation(gridCenter.y, snapped.y))
            candidates.Add(snapped);
    }
    if (!candidates.IsEmpty()) {
        pos = ListExtensions::GetRandom(candidates);
        return true;
    }
    if (stackCandidate) {
        stackPos = SpecialPhysicsCastUtils::GetStackedDropPosition(stackCandidate->Position());
        hasStack = true;
    }
    return false;
}

bool IsSpawnedAbovePlayer(Vector3 dropPos) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player) return false;
    const Vector3 playerPosition = player->GetTransform()->Position();
    return dropPos.y > playerPosition.y + ABOVE_PLAYER_HEIGHT &&
           HorizontalSqrDistance(dropPos, playerPosition) <= ABOVE_PLAYER_HORIZONTAL_SQR;
}

}  // namespace

// Asks for a fall when the drop could not be placed and hangs just above the player's head.
bool DropView::PlaceInWorld() {
    if (data->Size() != ItemSize::Small) return PlaceBigDrop();
    const Vector3 offset = CorrectSpawnPos();
    // The kick goes in the direction of the random offset, so drops spawned at one point spread
    // out. An offset of 0.01 or less is too short to give a useful direction and brings no kick.
    if (offset.SqrMagnitude() > SPAWN_KICK_MIN_OFFSET_SQR) DoKick(SafeNormalized(offset), SPAWN_KICK_FORCE_FACTOR);
    return false;
}

// The two axes are drawn apart, so the area is a square. A radius of 0.5 and a factor of 0.4 give
// offsets of up to 0.2 each way.
Vector3 DropView::RandPos() const {
    const float a = Random::Range(-dropRandomizerRadius, dropRandomizerRadius);
    const float b = Random::Range(-dropRandomizerRadius, dropRandomizerRadius);
    return {a * positionRandomization, 0, b * positionRandomization};
}

Vector3 DropView::CorrectSpawnPos() {
    for (int attempt = 0; attempt < SPAWN_OFFSET_TRIES; ++attempt) {
        const Vector3 offset = RandPos();
        // The data moves only when a spot is free, so each try starts from the same point. After
        // 16 blocked tries the drop stays there and gets no kick.
        if (IsOverlappingSomething(data->Position() + offset, Vector3::ZERO, SPAWN_FREE_SPOT_RADIUS)) continue;
        data->SetPosition(data->Position() + offset);
        return offset;
    }
    return Vector3::ZERO;
}

bool DropView::PlaceBigDrop() {
    const Vector3 requested = data->Position();
    const List<Vector3> occupied = GetOccupiedBigDropPositions(data->UniqueId());
    Vector3 found;
    Vector3 rectangularStack;
    bool hasRectangularStack = false;
    Vector3 sampleStack;
    bool hasSampleStack = false;
    bool shouldFall = false;
    Vector3 chosen = requested;
    // The order is the preference: a free spot from either search beats both stacks, and the
    // stacks beat the fallback. The second search runs only when the first fails, and the stack
    // flags of both are kept for the branches further down.
    if (SpecialPhysicsCastUtils::GetSpawnPosForBigDropRectangular(requested, MireConsts::BIG_DROP_COLLIDER_SIZE,
                                                                  GRID_STEP, GRID_STEPS, GRID_STEP, GRID_STEPS, found,
                                                                  rectangularStack, hasRectangularStack, occupied)) {
        chosen = found;
    } else if (TryGetSpawnPosFromSample(requested, found, sampleStack, hasSampleStack)) {
        chosen = found;
    } else if (hasRectangularStack) {
        chosen = rectangularStack;
    } else if (hasSampleStack) {
        chosen = sampleStack;
    } else if (SpecialPhysicsCastUtils::TryGetFallbackDropPosition(requested, found)) {
        chosen = found;
    } else {
        shouldFall = IsSpawnedAbovePlayer(requested);
    }
    data->SetPosition(chosen);
    // Reads the position from the data, so it has to follow SetPosition.
    PushAsideNeighbours();
    return shouldFall;
}

// Big drops that the new one would overlap slide away along the ground; the one it lands on stays.
void DropView::PushAsideNeighbours() {
    const Vector3 position = data->Position();
    const QueryFilter dropsOnly(1 << Layers::DROP, Triggers::Collide, OVERLAP_COLLIDERS_MAX_COUNT);
    // The box spans 0.1 to 0.3 above the drop's position.
    const List<Ref<Collider>> found = Physics::OverlapBox(position + Vector3(0, PUSH_BOX_RISE, 0), PUSH_HALF_EXTENTS,
                                                          Quaternion::IDENTITY, dropsOnly);
    for (const Ref<Collider>& collider : found) {
        const Ref<DropView> other = DropViewOf(collider);
        if (!other || other.Get() == this || other->isPhysicDisabled) continue;
        const Ref<DropData> otherDrop = other->data;
        const Vector3 otherPosition = otherDrop ? otherDrop->Position() : other->GetTransform()->Position();
        // More than 0.02 lower and within 0.05 to the side, the root of 0.0025, means the new drop
        // lies on top of it; pushing that one away would take its support.
        const bool restsOnIt = otherPosition.y < position.y - RESTS_ON_HEIGHT &&
                               HorizontalSqrDistance(otherPosition, position) <= RESTS_ON_HORIZONTAL_SQR;
        if (restsOnIt) continue;
        other->SeparateAlongSurfaceFrom(position, other->GetTransform()->Position() - position, PUSH_MIN_SEPARATION);
        // Contacts do not move a kinematic body, so the pushed drop stays where it was put while
        // the new one comes to lie beside it.
        other->StartRoutine(other->BeKinematicDropForGivenFrames(PUSHED_KINEMATIC_STEPS));
    }
}

void DropView::SeparateAlongSurfaceFrom(Vector3 anchorWorldPos, Vector3 preferredAway, float minSeparation) {
    Vector3 normal;
    if (!TryGetGroundNormal(normal)) normal = Vector3::UP;
    const Vector3 position = GetTransform()->Position();
    const Vector3 separation = RemoveComponentAlong(position - anchorWorldPos, normal);
    const float distance = separation.Magnitude();
    if (distance >= minSeparation) return;
    const Vector3 direction = distance * distance <= SurfaceSepEpsilonSq
                                  ? GetSurfaceSeparationDirection(preferredAway, normal)
                                  : SafeNormalized(separation);
    // Only the missing part is added: at 0.5 from the anchor with 0.8 wanted, the drop moves by
    // 0.3.
    ApplySyncedWorldPosition(SnapAndRound(position + direction * (minSeparation - distance)));
}

// A direction along the ground, whatever the raw separation: never zero.
Vector3 DropView::GetSurfaceSeparationDirection(Vector3 rawSep, Vector3 groundNormal) {
    const Vector3 along = RemoveComponentAlong(rawSep, groundNormal);
    if (along.SqrMagnitude() > SurfaceSepEpsilonSq) return along.Normalized();
    // Reached when the separation runs along the normal. Straight up on flat ground gives RIGHT,
    // which already lies in the ground. On a wall with the normal (1, 0, 0) and the same
    // separation, the projection leaves nothing and the cross product with UP gives (0, 0, 1).
    Vector3 horizontal = rawSep.WithY(0);
    if (horizontal.SqrMagnitude() <= SurfaceSepEpsilonSq) horizontal = Vector3::RIGHT;
    horizontal = RemoveComponentAlong(horizontal, groundNormal);
    if (horizontal.SqrMagnitude() <= SurfaceSepEpsilonSq) {
        horizontal = Vector3::Cross(groundNormal, Vector3::UP);
        if (horizontal.SqrMagnitude() <= SurfaceSepEpsilonSq) horizontal = Vector3::Cross(groundNormal, Vector3::RIGHT);
        if (horizontal.SqrMagnitude() <= SurfaceSepEpsilonSq) return Vector3::RIGHT;
    }
    return SafeNormalized(horizontal);
}

bool DropView::TryGetGroundNormal(Vector3& normal) const {
    RaycastHit hit;
    if (!SpecialPhysicsCastUtils::TryGetTopmostGroundHit(GetTransform()->Position(), hit)) return false;
    normal = hit.normal;
    return true;
}

bool DropView::TrySnapToGround(Vector3 worldPos, Vector3& snapped) {
    return SpecialPhysicsCastUtils::TrySnapDropPosToTopmostGround(worldPos, snapped);
}

void DropView::ApplySyncedWorldPosition(Vector3 worldPos) {
    if (data) data->SetPosition(worldPos);
    SetWorldPosition(worldPos);
    const Ref<Rigidbody> body = rb.Get();
    // Speed is cleared only on a simulated body, so that the old motion does not carry the drop
    // off its new spot.
    if (body && !body->IsKinematic()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

// Counts physics steps, not rendered frames. The flags are not touched, so ApplyRigidbodyState at
// the end gives the body the state they call for by then; a WakeUp in between can end the hold
// early.
Routine DropView::BeKinematicDropForGivenFrames(int framesCount) {
    if (const Ref<Rigidbody> body = rb.Get()) body->SetKinematic(true);
    for (int step = 0; step < framesCount; ++step) co_await NextPhysicsStep();
    ApplyRigidbodyState();
}

void DropView::DoKick(Vector3 direction, float forceFactor) {
    if (isKicked || !data) return;
    // Has to precede AddForce, since a kinematic body takes no impulse.
    WakeUp();
    const KickSettings& settings = data->Size() == ItemSize::Small ? smallDropKickSettings : bigDropKickSettings;
    // Up until the timer runs out; in the meantime further kicks are ignored and the drop cannot
    // settle.
    isKicked = true;
    const Vector3 dir = SafeNormalized(direction);
    // kickForce is weighted by axis, so a flat direction gets no lift: (0.6, 0, 0.8) with a force
    // of (2, 5, 2) and a factor of 0.33 gives (0.396, 0, 0.528).
    const Vector3 impulse = Vector3::Scale(dir, settings.kickForce) * forceFactor;
    if (const Ref<Rigidbody> body = rb.Get()) body->AddForce(impulse, ForceMode::Impulse);
    // The view may have been released and handed out again before the timer runs out.
    const Weak<DropData> kickedDrop = data;
    MireTimer::AddTimer(settings.kickDelay, {this, [this, kickedDrop] {
                                                 if (data == kickedDrop.Get()) isKicked = false;
                                             }});
    data->TryStartAutoDestroyTimer();
}

void DropView::DoKick(const Ref<Transform>& collisionSourceTransform, bool ignoreDistanceToSource) {
    if (!data || !collisionSourceTransform) return;
    const KickSettings& settings = data->Size() == ItemSize::Small ? smallDropKickSettings : bigDropKickSettings;
    // Not a unit vector: its length is the distance to the source, and the other overload
    // normalises it.
    const Vector3 away = GetTransform()->Position() - collisionSourceTransform->Position();
    if (!ignoreDistanceToSource && away.Magnitude() > settings.distanceToKick) return;
    DoKick(away, 1);
}

// Walking into a big drop pushes it away; a small one only wakes up and lets the body push it. In a networked game
// a big drop is not pushed: where it rolls to is never sent, so it would lie elsewhere on each machine.
void DropView::TryKickFromPlayerCollision(const Collision& collision) {
    if (isReleasedToPool || isDespawning || !data || isPhysicDisabled || isKicked) return;
    if (!collision.collider || collision.collider->Layer() != Layers::PLAYER) return;
    if (data->Size() == ItemSize::Big) {
        if (NetworkedWorld::IsNetworkedGame()) return;
        DoKick(collision.collider->GetTransform(), false);
    } else {
        WakeUp();
    }
}

// A drop that ends up in water comes back out where the player would put an item down.
void DropView::TryUnwaterDrop(const Ref<Collider>& other) {
    if (!other || other->Layer() != Layers::WATER) return;
    WakeUp();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // With no player there is no such place, so the drop stays where it is, only awake.
    if (!player) return;
    Vector3 dropPosition;
    SpecialPhysicsCastUtils::GetPlayerDropPosition(player->Position(), player->GetDirection(), dropPosition);
    GetTransform()->SetPosition(dropPosition);
}

}  // namespace hollowmere
