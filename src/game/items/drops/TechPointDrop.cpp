/*
 * Takes tech points from a shared pool, lets each lie for a delay and then draws it to the player
 * by physics. CollectAllToPlayer starts a second path, a timed routine that switches off the
 * collider and moves the point itself. Both lead to Collect, which launches the flying point,
 * drops the saved record, leaves the shared list of active drops and returns the object to the
 * pool. Spawn runs Init before placing the drop, because SetWorldPosition also writes into the
 * record.
 */
#include "game/items/drops/TechPointDrop.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/TechDef.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/items/drops/TechPointDropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

const AnimatorName COLOR_PARAMETER = "color";
constexpr float PULL_FACTOR = 1.2F;
constexpr float TURN_MIN_SQR = 0.0001F;

// The part of `from` turned towards `to` by at most `maxRadians`, keeping its length.
Vector3 RotateTowards(Vector3 from, Vector3 to, float maxRadians) {
    // `from` must not be zero, as it is divided by its length; PullTowardsPlayer tests for that
    // before calling.
    const float length = from.Magnitude();
    const Vector3 a = from / length;
    const Vector3 b = to.Normalized();
    // Rounding can push the dot product slightly past 1, where acos has no result, hence the
    // clamp.
    const float angle = std::acos(Math::Clamp(Vector3::Dot(a, b), -1.0F, 1.0F));
    if (angle <= maxRadians || angle < 1e-6F) return angle <= maxRadians ? b * length : from;
    const float share = maxRadians / angle;
    // The sine weights move along the arc between the two directions. For an angle of 90 degrees
    // and a limit of 14.4, share is 0.16 and the result lies 14.4 degrees from `from`.
    const Vector3 blended = (a * std::sin((1 - share) * angle) + b * std::sin(share * angle)) / std::sin(angle);
    return blended.Normalized() * length;
}

Ref<GameSceneData> SceneDataOf(const std::string& worldId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetGameSceneDataById(worldId) : nullptr;
}

}  // namespace

REFLECT(TechPointDrop, Behaviour) {
    FIELD(delay);
    FIELD(magnetRadius);
    FIELD(rigidBody);
    FIELD(animator);
    FIELD(coll);
    FIELD(collectRadius);
    FIELD(magnetForce);
    FIELD(magnetTurnSpeed);
}

Ref<TechPointDrop> TechPointDrop::Spawn(const Ref<TechPointDropData>& record, const Ref<Transform>& parent) {
    // The pool is held weakly, so it is made on the first spawn and again if it has since been
    // destroyed.
    if (!pool) {
        if (const Ref<TechPointDrop> original = Assets::Load<TechPointDrop>(TEMPLATE))
            pool = MirePooler::CreatePoolById(std::string(TEMPLATE), original);
    }
    const Ref<Pool> drops = pool.Get();
    const Ref<TechPointDrop> drop = drops ? drops->GetOrCreateObject<TechPointDrop>() : nullptr;
    if (!drop) {
        Log::Error("[TechPointDrop] No tech point template at [" + std::string(TEMPLATE) + "]");
        return {};
    }
    drop->Init(record);
    drop->GetTransform()->SetParent(parent, Keep::World);
    drop->SetWorldPosition(record->pos);
    if (const Ref<Animator> look = drop->animator.Get())
        look->SetInteger(COLOR_PARAMETER, static_cast<int>(record->type));
    if (const Ref<Rigidbody> body = drop->rigidBody.Get()) {
        // A reused body may still carry the speed it had when it was collected.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    return drop;
}

Ref<Rigidbody> TechPointDrop::RigidBody() const { return rigidBody.Get(); }

void TechPointDrop::Init(const Ref<TechPointDropData>& record) {
    // Clears what a previous use may have left: a running routine, its flag and the kinematic
    // body.
    StopTimedMove();
    data = record;
    // The record's type is used directly as an index, so it must lie within FlyingReses.
    techPointName = TechDef::FlyingReses[static_cast<int>(record->type)];
    // Collect switched the collider off before the drop went back to the pool.
    if (const Ref<Collider> collider = coll.Get()) collider->SetEnabled(true);
    curTime = 0;
    collectDelay = delay;
    tf = GetTransform();
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    player = controller ? controller->GetTransform() : nullptr;
    isInitialized = true;
    isTimedCollecting = false;
    if (const Ref<Rigidbody> body = rigidBody.Get()) {
        body->useGravity = false;
        body->SetKinematic(false);
    }
    // Keeps a drop in the list once, even if Init runs again without a Collect in between.
    if (!activeDrops.Contains(Weak<TechPointDrop>(this))) activeDrops.Add(Weak<TechPointDrop>(this));
}

void TechPointDrop::CollectAllToPlayer(const Ref<Transform>& target, float duration) {
    // Runs backwards because a drop with no duration or target is collected at once and removes
    // itself from the list.
    for (int index = activeDrops.Count() - 1; index >= 0; --index) {
        if (index >= activeDrops.Count()) continue;
        if (const Ref<TechPointDrop> drop = activeDrops[index].Get()) drop->MoveToCollectorTimed(target, duration);
    }
}

bool TechPointDrop::IsTracked(const Ref<TechPointDropData>& record) {
    if (!record) return false;
    return activeDrops.Any([&](const Weak<TechPointDrop>& drop) {
        const Ref<TechPointDrop> live = drop.Get();
        return live && live->isInitialized && live->data == record;
    });
}

void TechPointDrop::SetWorldPosition(Vector3 position) {
    // Transform, body and record are set together so that physics and the saved position agree.
    GetTransform()->SetPosition(position);
    if (const Ref<Rigidbody> body = rigidBody.Get()) body->SetPosition(position);
    if (data) data->pos = position;
}

// After its delay the point is drawn in harder the farther it is, and turns towards the player as it flies.
void TechPointDrop::OnPhysicsStep() {
    if (!isInitialized || isTimedCollecting || MainGame::IsGamePaused()) return;
    const Ref<Rigidbody> body = rigidBody.Get();
    // The record follows the body even during the delay, so the saved position stays current.
    if (data && body) data->pos = body->Position();
    curTime += Time::FixedDeltaTime();
    if (curTime < collectDelay) return;
    const Ref<Transform> target = player.Get();
    if (!target || !body) return;
    const Vector3 offset = target->Position() - body->Position();
    const float groundSqr = offset.WithY(0).SqrMagnitude();
    const Ref<Collider> collider = coll.Get();
    // The squared distance is compared with magnetRadius as it stands, so 200 reaches about 14.1
    // units. collectRadius is squared first: 0.25 is compared as 0.0625. Height counts in neither.
    if (groundSqr > magnetRadius) {
        if (collider) collider->SetTrigger(false);
        return;
    }
    // As a trigger the point passes through obstacles on its way in; out of range it is solid
    // again.
    if (collider) collider->SetTrigger(true);
    if (groundSqr < collectRadius * collectRadius) {
        Collect();
        return;
    }
    PullTowardsPlayer(offset);
}

void TechPointDrop::PullTowardsPlayer(Vector3 offset) {
    const Ref<Rigidbody> body = rigidBody.Get();
    const Vector3 velocity = body->Velocity();
    // Turning needs a direction of flight and one to the player, so a point at rest gets just the
    // force below.
    if (velocity.SqrMagnitude() > TURN_MIN_SQR && offset.SqrMagnitude() > TURN_MIN_SQR) {
        // At 720 degrees a second, a physics step of 0.02 seconds allows a turn of 14.4 degrees.
        const float maxRadians = magnetTurnSpeed * Math::DEG_TO_RAD * Time::FixedDeltaTime();
        body->SetVelocity(RotateTowards(velocity, offset, maxRadians));
    }
    // The offset is not normalized, so the force grows with distance: 35 times 1.2 is 42 for each
    // unit, or 210 at 5 units.
    body->AddForce(offset * (magnetForce * PULL_FACTOR));
}

void TechPointDrop::MoveToCollectorTimed(const Ref<Transform>& target, float duration) {
    if (!isInitialized || !data || isTimedCollecting) return;
    // Has to come before the lines below, since it resets the flag and the kinematic setting that
    // they turn on.
    StopTimedMove();
    // From here OnPhysicsStep leaves the drop alone, so the magnet does not work against the
    // routine.
    isTimedCollecting = true;
    if (const Ref<Collider> collider = coll.Get()) collider->SetEnabled(false);
    if (const Ref<Rigidbody> body = rigidBody.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetKinematic(true);
    }
    if (duration <= 0 || !target) {
        Collect();
        return;
    }
    moveToCollectorRoutine = StartRoutine(MoveToCollectorRoutine(target, duration));
}

Routine TechPointDrop::MoveToCollectorRoutine(Weak<Transform> target, float duration) {
    const Ref<Rigidbody> body = rigidBody.Get();
    const Vector3 start = body ? body->Position() : GetTransform()->Position();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await EndOfFrame();
        // The drop may have been collected while the routine was waiting, so its state is tested
        // again after each wait.
        if (!isInitialized || !data) co_return;
        const Ref<Transform> live = target.Get();
        // A target that vanishes on the way does not strand the point; it is collected where it
        // is.
        if (!live) {
            Collect();
            co_return;
        }
        // Paused frames add no time, so the move resumes where it stopped.
        if (MainGame::IsGamePaused()) continue;
        elapsed += Time::DeltaTime();
        const float progress = Math::Clamp01(elapsed / duration);
        // Squared progress starts slowly and ends fast: at half the time a quarter of the way is
        // done. The target's position is read anew each frame, so the point still arrives if the
        // target moves.
        SetWorldPosition(start + (live->Position() - start) * (progress * progress));
    }
    if (!data) co_return;
    if (const Ref<Transform> live = target.Get()) SetWorldPosition(live->Position());
    // Collect stops this very routine through StopTimedMove, so no further work should follow it.
    Collect();
}

void TechPointDrop::StopTimedMove() {
    if (moveToCollectorRoutine) StopRoutine(moveToCollectorRoutine);
    moveToCollectorRoutine = {};
    isTimedCollecting = false;
    if (const Ref<Rigidbody> body = rigidBody.Get()) body->SetKinematic(false);
}

void TechPointDrop::Collect() {
    // A second call finds the flag cleared and does nothing, so a point is paid out once.
    if (!isInitialized || !data) return;
    StopTimedMove();
    activeDrops.Remove(Weak<TechPointDrop>(this));
    isInitialized = false;
    if (const Ref<Collider> collider = coll.Get()) collider->SetEnabled(false);
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    // The flying point starts at the player, or at the drop itself when there is no player
    // controller.
    const Vector3 from = controller ? controller->GetTransform()->Position() : GetTransform()->Position();
    FlyingTechPoint::Drop(from, techPointName);
    // Needs the record for its type, so it has to run before data is cleared, as does the removal
    // from the scene.
    PlayCollectSound();
    if (const Ref<GameSceneData> scene = SceneDataOf(data->worldId)) scene->RemoveTechPointDrop(data);
    data = nullptr;
    collectDelay = 1;
    curTime = 0;
    // Comes last, because the pool may hand the drop out again once it is released.
    if (const Ref<Pool> drops = pool.Get()) drops->ReleaseObject(this);
}

// Happiness beyond what the town's quality holds is spent for nothing, and sounds like it.
void TechPointDrop::PlayCollectSound() const {
    std::string_view sound = "tech_point_collect";
    if (data->type == TechPointsSpawner::Type::H) {
        const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
        const int quality = save && save->townSystem ? save->townSystem->Quality() : 0;
        const Ref<PlayerData> playerData = MainGame::GetPlayerData();
        const auto& pending = FlyingTechPoint::FlyingTechPointsCountByName();
        const auto flying = pending.find(techPointName);
        // Counts the points held and those still flying. With a quality of 10, 8 held and 3 flying
        // make 11 and the failed sound plays, while exactly 10 still sounds normal. A quality
        // below 1, as when there is no save, keeps the normal sound.
        const float happiness = (playerData ? playerData->GetRes(techPointName) : 0) +
                                static_cast<float>(flying == pending.end() ? 0 : flying->second);
        if (quality >= 1 && happiness > quality) sound = "tech_point_collect_failed";
    }
    MireAudio::Play(sound);
}

}  // namespace hollowmere
