#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
class TimelineDirector;
}  // namespace engine

namespace hollowmere {

class AreaBodiesSpawner;
class IChunkableObject;

// Stages the river scene for recordings. Its operations are called by the timeline's signals and animation events.
class RiverTrailerHelper : public Behaviour {
public:
    void Play();
    void MakePreparationsOnAnimStart();
    void SpawnBodies();
    void ClearBodies();
    void ResetBodiesPos();
    void StartRiverFlowTransform();
    void StartRiverFlowPhysics();
    void AddSingleBodyToOthersForFlow();
    void SetCustomCamaraFollowTarget();
    void ResetCustomCamaraFollowTarget();

protected:
    void OnFirstFrame() override;

private:
    REFLECTED(RiverTrailerHelper);

    void KeepZoneVisible();

    Weak<TimelineDirector> director;
    Weak<SceneObject> cameraFollowGo;
    Weak<AreaBodiesSpawner> bodiesSpawner;
    Weak<BoxCollider> chunkIgnoreCollider;  // marks the zone that must stay visible
    Weak<SceneObject> singleFlowingBody;
    float timeOfDayForAnim = 0.3f;
    std::string timeOfDayPresetName = "outdoor";
    bool areChunksIgnored = false;
    OrderedSet<Ref<IChunkableObject>> AllStaticObjectsInZone;
};

// Stages the harbour scene for recordings.
class PortAreaTrailerHelper : public Behaviour {
public:
    void Play();
    void SetCameraFollowGo();

private:
    REFLECTED(PortAreaTrailerHelper);

    Weak<TimelineDirector> director;
    Weak<Transform> cameraFollowGo;
};

}  // namespace hollowmere
