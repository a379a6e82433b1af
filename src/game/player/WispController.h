#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace hollowmere {

class GDPointData;
class WgoData;
class WorldData;

enum class WispType { Normal, Fairy };
enum class WispTargetType { Transform, GDPoint, Vector, WgoData };

// What a wisp of each type looks like.
class WispTypedData : public Object {
public:
    WispType wispType = WispType::Normal;

private:
    REFLECTED(WispTypedData);
};

// A companion that floats after its target: one of the anchors round the player, or what a script points it at.
// Far behind for too long, it jumps there. Its world-object record lets scripts treat it like any object.
class WispController : public Behaviour {
public:
    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    Ref<Transform> TargetTransform() const { return targetTransform; }
    Ref<Transform> BubblePoint() const { return bubblePoint; }
    const List<Ref<ParticleSystem>>& ParticleSystems();

    void ChangeTargetType(WispTargetType type) { currentTargetType = type; }
    void SetTargetTransform(const Ref<Transform>& target) { targetTransform = target; }
    void SetTargetVector(Vector3 target) { targetVector = target; }
    void SetTargetGDPoint(const Ref<GDPointData>& point) { targetGDPoint = point; }
    void SetTargetWgoData(const Ref<WgoData>& data) { targetWgoData = data; }
    void ChangeWispType(WispType type);

    void ChangeActiveState(bool isShown);
    bool GetActiveState() const;
    void TeleportToTarget(bool updateWgoData);
    // Moves without drawing a trail of particles across the jump.
    void Teleport(Vector3 position, bool updateWgoData);
    void SetPosition(Vector3 position, bool updateWgoData);
    void SetDirection(Vector2 direction);
    Ref<WgoData> GetWispWgoData();

private:
    REFLECTED(WispController);

    void OnPhysicsStep() override;
    bool TryGetTargetPosition(Vector3& position) const;
    void FollowTarget(Vector3 target);
    float FollowSpeed(float distance) const;
    Vector3 RecordSpotBelow(Vector3 wispPosition) const;
    void MatchPictureToTheWisp(WgoData& record) const;
    void KeepRecordWithTheWisp(WorldData& world, const Ref<WgoData>& record) const;
    void FaceTarget(Vector3 target);

    std::string id;
    Weak<Animator> wispAnimator;
    Weak<Transform> animationObjectForPositionChange;  // its local position is added to every target
    Weak<Transform> targetTransform;
    Vector3 targetVector;
    Ref<GDPointData> targetGDPoint;
    Ref<WgoData> targetWgoData;
    Weak<Rigidbody> rb;
    float safeDistanceToTarget = 0.3f;
    float defaultDistanceToTarget = 1;
    float bigDistanceToTarget = 3;
    float teleportDistance = 5;
    float followSpeedMinInDefaultDistance = 0.5f;
    float followSpeedMaxInDefaultDistance = 2;
    float followSpeedMinInBigDistance = 2;
    float followSpeedMaxInBigDistance = 6;
    float maxForce = 0.5f;              // the largest change of velocity in one physics step
    float bigDistanceTimeLimit = 1.5f;  // seconds beyond the teleport distance before the wisp jumps
    float yOffsetForWgoDataFollow = 1;
    Weak<Transform> bubblePoint;
    List<Ref<ParticleSystem>> particleSystems;
    OrderedMap<WispType, Ref<WispTypedData>> wispTypedDatas;  // kept with the template
    WispTargetType currentTargetType = WispTargetType::Transform;
    WispType wispType = WispType::Normal;
    float bigDistanceTime = 0;
};

}  // namespace hollowmere
