#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

// What a cluster's repair does with its damaged structures.
enum class HandleDestroyedWsoMode { Destroy = 0, HouseRepair = 1 };

// One object that a repair places, by definition id.
class ClusterWgoData : public Object {
public:
    std::string wgoId;
    Vector3 position;
};

// The repair of one part of the ruined village: the wreckage it takes away and what it puts in its place.
class TownClusterDataDto : public Object {
public:
    int id = 0;
    HandleDestroyedWsoMode handleDestroyedWsoMode = HandleDestroyedWsoMode::Destroy;
    List<SGuid> destroyedWgoUniqueIds;
    List<Ref<ClusterWgoData>> repairedWgoData;
    List<SGuid> destroyedWsoUniqueIds;
    List<Ref<ClusterWgoData>> repairedWsoData;  // structures, by definition id
};

// The ruins of the town that are repaired from a world object.
class TownClusterRepairWgoComponent : public Object {
public:
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    List<Ref<TownClusterDataDto>>& Configurations() { return configurations; }

    // Takes away the wreckage of every record first, then places what each record repairs.
    void DoRepairLogic();

private:
    REFLECTED(TownClusterRepairWgoComponent);

    void ClearWreckage(const TownClusterDataDto& record, const std::string& sceneId);
    void PlaceRepaired(const TownClusterDataDto& record, const std::string& sceneId);

    int id = 0;
    List<Ref<TownClusterDataDto>> configurations;
};

}  // namespace hollowmere
