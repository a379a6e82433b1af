#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReference.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/town/TownClusterRepairWgoComponent.h"

namespace hollowmere {

// A structure that a cluster's repair places, by its template in the content store.
class ClusterWsoData : public Object {
public:
    AssetReference assetReference;
    Vector3 position;
};

// A cluster of the ruined village as the designer lays it out: the wreckage to take away, the objects and structures
// to put in its place.
class TownClusterData : public Asset {
public:
    int id = 0;
    List<SGuid> destroyedWgoUniqueIds;
    List<Ref<ClusterWgoData>> repairedWgoData;
    HandleDestroyedWsoMode handleDestroyedWsoMode = HandleDestroyedWsoMode::Destroy;
    List<SGuid> destroyedWsoUniqueIds;
    List<Ref<ClusterWsoData>> repairedWsoData;

    // The repair record a world object carries. A structure keeps only its position there, without an id, so that
    // such an entry places nothing.
    Ref<TownClusterDataDto> ToDto() const;

private:
    REFLECTED(TownClusterData);
};

// Marks a cluster of the ruined village in a scene; it does nothing while the game runs.
class TownCluster : public Behaviour {
public:
    static constexpr std::string_view PATH_TO_TOWN_CLUSTER_DATA = "Assets/AddressableAssets/TownClusters";

    int id = 0;
    Ref<TownClusterData> data;
    std::string instanceHash;

private:
    REFLECTED(TownCluster);
};

}  // namespace hollowmere
