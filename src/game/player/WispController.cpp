/*
 * Moves the wisp after its target and keeps its world record in step with it. A physics step first
 * brings the record to the wisp's spot, then works out the target from currentTargetType, and then
 * pushes the body towards it or, after too long too far away, teleports it. When the target is the
 * record itself, the roles turn round: the wisp follows, and the record's position is left alone.
 */
#include "game/player/WispController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

// None while no game runs.
Ref<WorldData> RunningWorld() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->GetWorldData() : nullptr;
}

}  // namespace

REFLECT_ENUM(WispType);
REFLECT_ENUM(WispTargetType);

REFLECT(WispTypedData, Object) { FIELD(wispType); }

REFLECT(WispController, Behaviour) {
    FIELD(id);
    FIELD(wispAnimator);
    FIELD(animationObjectForPositionChange);
    FIELD(rb);
    FIELD(safeDistanceToTarget);
    FIELD(defaultDistanceToTarget);
    FIELD(bigDistanceToTarget);
    FIELD(teleportDistance);
    FIELD(followSpeedMinInDefaultDistance);
    FIELD(followSpeedMaxInDefaultDistance);
    FIELD(followSpeedMinInBigDistance);
    FIELD(followSpeedMaxInBigDistance);
    FIELD(maxForce);
    FIELD(bigDistanceTimeLimit);
    FIELD(yOffsetForWgoDataFollow);
    FIELD(bubblePoint);
    FIELD(wispTypedDatas);
}

// The list is gathered at first use and kept, inactive children included, so Teleport also reaches
// particles that are switched off at that time. An empty result is not final: the search runs
// again at the next call.
const List<Ref<ParticleSystem>>& WispController::ParticleSystems() {
    if (particleSystems.IsEmpty()) particleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    return particleSystems;
}

void WispController::ChangeWispType(WispType type) {
    // A type other than Fairy sends the disappear trigger, and a trigger is sent even if the type
    // stays the same.
    if (wispAnimator) wispAnimator->SetTrigger(type == WispType::Fairy ? "fairy_appear" : "fairy_disappear");
    wispType = type;
}

void WispController::ChangeActiveState(bool isShown) {
    Log::Message(Format("Wisp ChangeActiveState enabled:[{}]", isShown));
    // The object is switched first because MatchPictureToTheWisp reads its active state; in the
    // other order the picture would be given the old one.
    GetSceneObject()->SetActive(isShown);
    const Ref<WorldData> world = RunningWorld();
    const Ref<WgoData> record = world ? world->FindWgoDataForWisp(id) : nullptr;
    if (!record) return;
    if (isShown) KeepRecordWithTheWisp(*world, record);
    MatchPictureToTheWisp(*record);
}

bool WispController::GetActiveState() const { return GetSceneObject()->IsActiveSelf(); }

// The animated object's local offset is added to whichever target is used, so the aim moves with
// that animation. The result is false if the target of the current type is not set, and position
// then holds just the offset.
bool WispController::TryGetTargetPosition(Vector3& position) const {
    position = animationObjectForPositionChange ? animationObjectForPositionChange->LocalPosition() : Vector3::ZERO;
    switch (currentTargetType) {
        case WispTargetType::Transform:
            if (!targetTransform) return false;
            position += targetTransform->Position();
            return true;
        case WispTargetType::GDPoint:
            if (!targetGDPoint) return false;
            position += targetGDPoint->Position();
            return true;
        case WispTargetType::Vector:
            // A vector shorter than 0.00001 counts as not set, so the world's origin cannot be a
            // target of this type.
            if (targetVector.SqrMagnitude() < 1e-10f) return false;
            position += targetVector;
            return true;
        case WispTargetType::WgoData:
            if (!targetWgoData) return false;
            // The wisp hovers above the record: with an offset of 1.5, a record at height 2 gives
            // 3.5, before the animation's offset. RecordSpotBelow takes the same amount off again.
            position += targetWgoData->Position() + Vector3::UP * yOffsetForWgoDataFollow;
            return true;
    }
    return false;
}

void WispController::TeleportToTarget(bool updateWgoData) {
    Vector3 target;
    if (TryGetTargetPosition(target)) Teleport(target, updateWgoData);
}

void WispController::Teleport(Vector3 position, bool updateWgoData) {
    // Particles are cleared before the jump and started after it, so that those emitted at the old
    // place do not stay behind.
    for (const Ref<ParticleSystem>& particles : ParticleSystems()) particles->Clear();
    SetPosition(position, updateWgoData);
    for (const Ref<ParticleSystem>& particles : ParticleSystems()) particles->Play();
}

void WispController::SetPosition(Vector3 position, bool updateWgoData) {
    GetTransform()->SetPosition(position);
    if (rb) rb->SetPosition(position);
    const bool inPlay = static_cast<bool>(RunningWorld());
    // A record that is being followed is not written here; otherwise the wisp would be moving its
    // own target.
    if (updateWgoData && currentTargetType != WispTargetType::WgoData && inPlay) {
        if (const Ref<WgoData> record = GetWispWgoData()) record->SetPosition(RecordSpotBelow(position));
    }
}

// The record stands on the ground under the wisp, as it does when a script walks it and the wisp follows.
Vector3 WispController::RecordSpotBelow(Vector3 wispPosition) const {
    return wispPosition - Vector3::UP * yOffsetForWgoDataFollow;
}

void WispController::SetDirection(Vector2 direction) {
    if (const Ref<WgoData> record = GetWispWgoData()) record->SetMovableDirection(direction.Normalized());
}

// Fetching the record also refreshes its bubble point and its visibility, so callers get it
// already matched to the wisp.
Ref<WgoData> WispController::GetWispWgoData() {
    const Ref<WorldData> world = RunningWorld();
    if (!world) return {};
    const Ref<WgoData> record = world->GetWgoDataForWisp(this);
    if (!record) return record;
    if (bubblePoint) record->SetBubblePointOffset(bubblePoint->LocalPosition());
    MatchPictureToTheWisp(*record);
    return record;
}

// The record's picture stands for the wisp in the world, so it is hidden with the wisp: the record goes along with
// every arrival of the keeper, and a hidden wisp's picture would be left at the last ladder or door he came through.
void WispController::MatchPictureToTheWisp(WgoData& record) const {
    const bool hidden = !GetActiveState();
    if (record.IsHidden() != hidden) record.SetIsHidden(hidden);
}

// While the wisp floats after the keeper or a point, its record is dragged along, into the keeper's scene too, so its
// picture goes with it instead of waiting where the wisp last jumped. A few centimetres of drift are let be.
void WispController::KeepRecordWithTheWisp(WorldData& world, const Ref<WgoData>& record) const {
    constexpr float LEFT_BEHIND = 0.05f;
    if (currentTargetType == WispTargetType::WgoData) return;  // then the wisp follows the record
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const std::string keepersScene = keeper ? keeper->currentGameSceneId : std::string();
    const bool elsewhere = !keepersScene.empty() && record->WorldId() != keepersScene;
    // If the keeper's scene is not known, or the world has no data for it, the record stays in its
    // scene and only its position is corrected.
    if (elsewhere && world.GetGameSceneDataById(keepersScene)) {
        world.MoveWgoDataToAnotherGameScene(record, keepersScene);
    }
    const Vector3 spot = RecordSpotBelow(GetTransform()->Position());
    // With the limit of 0.05, a drift of 0.03 is left alone, and one of 0.06 is corrected by the
    // whole distance, not just back to the limit.
    if (Vector3::Distance(record->Position(), spot) > LEFT_BEHIND) record->SetPosition(spot);
}

void WispController::OnPhysicsStep() {
    const Ref<WorldData> world = RunningWorld();
    if (!world || !world->HasCache() || MainGame::IsGamePaused()) return;
    if (const Ref<WgoData> record = world->FindWgoDataForWisp(id)) KeepRecordWithTheWisp(*world, record);
    Vector3 target;
    if (!TryGetTargetPosition(target)) {
        SetPosition(target, true);
        FaceTarget(target);
        return;
    }
    const float distance = Vector3::Distance(GetTransform()->Position(), target);
    if (distance > teleportDistance) {
        // Time adds up only over unbroken steps beyond teleportDistance; one step within it starts
        // the count anew. With a limit of 2 seconds and steps of 0.02, the jump comes after about
        // 100 steps, and until then FollowTarget can still close the gap.
        bigDistanceTime += Time::FixedDeltaTime();
        if (bigDistanceTime >= bigDistanceTimeLimit) {
            Teleport(target, true);
            return;
        }
    } else {
        bigDistanceTime = 0;
    }
    // Within safeDistanceToTarget the wisp gets no push, neither to come closer nor to brake.
    if (distance > safeDistanceToTarget) FollowTarget(target);
    FaceTarget(target);
}

float WispController::FollowSpeed(float distance) const {
    if (distance > defaultDistanceToTarget) {
        // The share is measured from zero, not from defaultDistanceToTarget, so this band starts
        // above its minimum. With a default distance of 2, a big distance of 10 and speeds from 4
        // to 8, just past 2 the share is 0.2 and the speed 4.8; from 10 on it stays at 8.
        const float share = Math::Clamp(distance / bigDistanceToTarget, 0.0f, 1.0f);
        return followSpeedMinInBigDistance + (followSpeedMaxInBigDistance - followSpeedMinInBigDistance) * share;
    }
    const float share = Math::Clamp(distance / defaultDistanceToTarget, 0.0f, 1.0f);
    return followSpeedMinInDefaultDistance +
           share * (followSpeedMaxInDefaultDistance - followSpeedMinInDefaultDistance);
}

void WispController::FollowTarget(Vector3 target) {
    if (!rb) return;
    const Vector3 offset = target - GetTransform()->Position();
    const Vector3 direction = offset.Magnitude() <= 0.00001f ? Vector3::ZERO : offset.Normalized();
    // The push is the difference between the wanted and the present velocity, so it also slows a
    // wisp that is too fast or turns one going the wrong way. If 5 is wanted and the wisp moves at
    // 2 the same way, the change is 3; a maxForce of 1 lets through only 1 in this step.
    const Vector3 change =
        Vector3::ClampMagnitude(direction * FollowSpeed(offset.Magnitude()) - rb->Velocity(), maxForce);
    rb->AddForce(change, ForceMode::VelocityChange);
}

// A fairy's art faces left; it turns towards its target, and on the target keeps its record's facing.
void WispController::FaceTarget(Vector3 target) {
    if (wispType == WispType::Normal) {
        // Clears the mirroring that a fairy may have left on the transform.
        GetTransform()->SetLocalScale(Vector3::ONE);
        return;
    }
    const Vector3 position = GetTransform()->Position();
    if (Vector3::Distance(position, target) > 0.1f) {
        // A target at x 5 seen from x 3 mirrors the art, so it faces right; a target straight
        // above or below does the same.
        GetTransform()->SetLocalScale(target.x >= position.x ? Vector3{-1, 1, 1} : Vector3::ONE);
        return;
    }
    const Ref<WgoData> record = GetWispWgoData();
    if (!record) return;
    // Only a negative x counts as left, so a record with no sideways direction faces right.
    const bool facesLeft = record->MovableDirection().x < 0;
    GetTransform()->SetLocalScale(facesLeft ? Vector3::ONE : Vector3{-1, 1, 1});
}

}  // namespace hollowmere
