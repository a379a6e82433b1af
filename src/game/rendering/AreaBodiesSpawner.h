#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/OrderedMap.h"
#include "engine/core/math/Bounds.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
class Rigidbody;
class SplineContainer;
class Texture;
}  // namespace engine

namespace hollowmere {

class Object3D;

// One body's share of a flow.
struct BodyFlowData {
    // In the physics flow a speed factor from -1 to just below 1; in the transform flow the start delay in seconds.
    float speedJitter = 0;
};

// Scatters copies of a body inside its collider for staged scenes, and lets them drift: pushed along a spline by
// physics, or slid rigidly along +x with staggered starts.
class AreaBodiesSpawner : public Behaviour {
public:
    Weak<Collider> col;
    float baseY = 0;
    float yRange = 0.2f;  // each body sinks by up to this much below baseY
    int bodiesCount = 50;
    Weak<SceneObject> bodyTemplate;  // switched off when the spawner starts
    Weak<Transform> bodiesParent;
    List<Weak<Rigidbody>> preSetBodies;  // placed by hand and never destroyed here
    Weak<SplineContainer> flowSpline;
    List<Weak<SceneObject>> spawnedBodies;  // the preset bodies too
    bool flowActive = false;
    float flowSpeed = 1.5f;  // units a second
    float accelerationGain = 3;
    float flowSplineMaxDistance = 10;  // where the spline's pull fades out
    float speedRandomness = 0.25f;
    bool transformFlowActive = false;
    float transformFlowMaxDelay = 1;  // seconds before the rearmost body sets off
    float linearDrag = 1;
    float angularDrag = 0.5f;
    float noOverlapPadding = 0.05f;
    int noOverlapMaxAttemptsPerBody = 200;
    List<Weak<SceneObject>> objToDisableOnFlowStart;
    List<Vector3> presetBodiesPositions;
    List<Vector3> bodiesPositionsOnStart;
    OrderedMap<Weak<Rigidbody>, BodyFlowData> bodyFlowData;
    float transformFlowStartTime = 0;

    void SpawnBodies();
    void SpawnBodies_NoOverlap();
    void SpawnBodies_Poisson();
    void ClearBodies();
    void AddBody(const Ref<SceneObject>& body);
    void RemoveBody(const Ref<SceneObject>& body);
    void ResetBodiesPos(std::optional<bool> isKinematic = std::nullopt);

    void StartFlow();
    void StopFlow();
    void StartFlowTransform();
    void StopFlowTransform();
    void EnsureFlowData();

    static bool IsPointInsideCollider(Vector3 point, const Ref<Collider>& collider);
    Vector3 GetTemplateHalfExtentsWorld() const;
    static Bounds ComputeWorldBoundsFromColliders(const Ref<SceneObject>& object);
    static bool IsNearObstacle(Vector3 position, const List<Bounds>& obstacles, float minDistance);
    static bool IsValidSample(Vector2 candidate, const List<List<List<Vector2>>>& grid, const Bounds& areaBounds,
                              float cellSize, float minDistance);
    List<Vector2> GeneratePoissonSamples(const Bounds& areaBounds, float minDistance, const Ref<Collider>& collider,
                                         const List<Bounds>& obstacles, int maxSamples) const;
    void ConfigureRigidbody(const Ref<Rigidbody>& rigidBody) const;
    static BodyFlowData CreateFlowDataFor(const Ref<SceneObject>& object);
    static float HashTo01(uint32_t value);
    static Vector3 GetLinearVelocity(const Ref<Rigidbody>& rigidBody);

private:
    REFLECTED(AreaBodiesSpawner);

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool CanSpawn() const;
    void ClearBeforeSpawning();
    float RandomBodyHeight() const;
    Ref<SceneObject> PlaceBody(Vector3 position);
    void PlacePresetBodies();
    List<Bounds> PlacePresetBodiesAsObstacles();
    float PaddedCellSize() const;
    void SwitchOffOnFlowStart();
    void PushAlongFlow(const Ref<SceneObject>& body, const Ref<Rigidbody>& rigidBody);
    void FlowDirectionAt(Vector3 position, Vector3& direction, float& weight) const;
    void SlideAlongFlow(const Ref<SceneObject>& body, float secondsSinceStart);
    void GiveStartDelays(const List<Ref<Rigidbody>>& bodies);
};

// Removes the bodies of a spawner that drift into it.
class BodyAreaDestroyer : public Behaviour, public ITriggerListener {
public:
    Weak<AreaBodiesSpawner> spawner;

private:
    REFLECTED(BodyAreaDestroyer);
    void OnTriggerEnter(const Ref<Collider>& other) override;
};

// Dresses a body in one of several textures.
class BodyTrailer : public Behaviour {
public:
    List<Ref<Texture>> textures;
    Weak<Object3D> bodyObject3D;

    void RollAndSetTexture();

private:
    REFLECTED(BodyTrailer);
};

}  // namespace hollowmere
