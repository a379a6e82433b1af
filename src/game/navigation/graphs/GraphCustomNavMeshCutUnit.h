#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

class WgoData;
class WgoPartData;

// Holds the hand-made cut shapes of a world object's parts, spawned from their templates as children of the unit.
class GraphCustomNavMeshCutUnit : public Behaviour {
public:
    struct SpawnEntry {
        Ref<WgoPartData> wgoPartData;
        Ref<WgoPartBakedData::CustomNavMeshCutPrefabEntryBakedData> bakedEntry;
    };

    static bool HasBakedCustomNavMeshCuts(const Ref<WgoData>& wgoData);
    static bool PartHasCustomNavMeshCuts(const Ref<WgoPartData>& part);
    // Whether any state of the part names a cut shape, so that a change of its state may add or remove one.
    static bool PartMayHaveCustomNavMeshCuts(const Ref<WgoPartData>& part);
    static bool TryCollectSpawnEntries(const Ref<WgoData>& wgoData, List<SpawnEntry>& entries);
    static void CollectPartEntries(const Ref<WgoPartData>& part, List<SpawnEntry>& entries);
    static void NotifySpawned(const Ref<SceneObject>& instance, const Ref<WgoData>& wgoData,
                              const Ref<WgoPartData>& part);

    void Assign(SGuid value) { holder = value; }
    SGuid Holder() const { return holder; }
    int SpawnedCount() const { return spawnedInstances.Count(); }

    void UpdateParameters(Vector3 center, Vector3 scale, const Ref<WgoData>& wgoData);
    void UpdateTransform(Vector3 center, Vector3 scale);
    void RebuildInstances(const Ref<WgoData>& wgoData);
    void CleanupSpawnedInstances();
    void Release();

private:
    REFLECTED(GraphCustomNavMeshCutUnit);

    void Spawn(const SpawnEntry& entry, const Ref<WgoData>& wgoData);

    List<Weak<SceneObject>> spawnedInstances;
    SGuid holder;
};

}  // namespace hollowmere
