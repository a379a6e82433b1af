#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class TechPointDropData;

// One tech point lying in the world: after a short delay the player draws it in like a magnet and collects it.
class TechPointDrop : public Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "templates/drops/TechPointDrop";

    static Ref<TechPointDrop> Spawn(const Ref<TechPointDropData>& data, const Ref<Transform>& parent);
    static void CollectAllToPlayer(const Ref<Transform>& target, float duration);
    // A live drop shows this very record.
    static bool IsTracked(const Ref<TechPointDropData>& data);

    void MoveToCollectorTimed(const Ref<Transform>& target, float duration);
    void Collect();
    void SetWorldPosition(Vector3 position);
    Ref<Rigidbody> RigidBody() const;
    Ref<TechPointDropData> Data() const { return data; }
    bool IsInitialized() const { return isInitialized; }

private:
    REFLECTED(TechPointDrop);

    void OnPhysicsStep() override;
    void Init(const Ref<TechPointDropData>& record);
    void StopTimedMove();
    void PullTowardsPlayer(Vector3 offset);
    void PlayCollectSound() const;
    Routine MoveToCollectorRoutine(Weak<Transform> target, float duration);

    float delay = 0.7F;        // seconds before the magnet acts
    float magnetRadius = 200;  // against the squared distance on the ground
    Weak<Rigidbody> rigidBody;
    Weak<Animator> animator;
    Weak<Collider> coll;
    float collectRadius = 0.25F;  // on the ground
    float magnetForce = 35;
    float magnetTurnSpeed = 720;  // degrees a second
    Weak<Transform> tf;
    Weak<Transform> player;
    Ref<TechPointDropData> data;
    float collectDelay = 1;
    float curTime = 0;
    std::string techPointName;
    bool isInitialized = false;
    bool isTimedCollecting = false;
    RoutineHandle moveToCollectorRoutine;

    static inline Weak<Pool> pool;
    static inline List<Weak<TechPointDrop>> activeDrops;
};

}  // namespace hollowmere
