/*
 * Turns a designer's cluster asset into the repair record that TownClusterRepairWgoComponent works
 * through. ToDto builds a new record and leaves the asset unchanged.
 */
#include "game/town/TownClusterData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ClusterWsoData, Object) {
    FIELD(assetReference);
    FIELD(position);
}

REFLECT(TownClusterData, Asset) {
    FIELD(id);
    FIELD(destroyedWgoUniqueIds);
    FIELD(repairedWgoData);
    FIELD(handleDestroyedWsoMode);
    FIELD(destroyedWsoUniqueIds);
    FIELD(repairedWsoData);
}

Ref<TownClusterDataDto> TownClusterData::ToDto() const {
    const Ref<TownClusterDataDto> record = New<TownClusterDataDto>();
    record->id = id;
    record->handleDestroyedWsoMode = handleDestroyedWsoMode;
    record->destroyedWgoUniqueIds = destroyedWgoUniqueIds;
    record->destroyedWsoUniqueIds = destroyedWsoUniqueIds;
    for (const Ref<ClusterWgoData>& entry : repairedWgoData) {
        // Entries are shared references, so each is copied into a new object; changing the
        // record's entry then leaves the asset's entry alone.
        const Ref<ClusterWgoData> copy = New<ClusterWgoData>();
        copy->wgoId = entry->wgoId;
        copy->position = entry->position;
        record->repairedWgoData.Add(copy);
    }
    for (const Ref<ClusterWsoData>& entry : repairedWsoData) {
        // The record's entry type has no field for an asset reference. One entry is still added
        // per structure, so three structures give three entries in the same order.
        const Ref<ClusterWgoData> position = New<ClusterWgoData>();
        position->position = entry->position;
        record->repairedWsoData.Add(position);
    }
    return record;
}

REFLECT(TownCluster, Behaviour) {
    FIELD(id);
    FIELD(data);
    FIELD(instanceHash);
}

}  // namespace hollowmere
