#pragma once

#include <functional>

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Inventory;
class Item;
class WgoData;
class ZombieWgoData;

// The repair a zombie's record gets once a save is loaded: it links the zombie to its station, its activities and its
// zone's orders again, and drops a zombie whose station or links are gone on the ground as a free zombie, logging why.
// Made on demand around the record.
class ZombieLoadRepair {
public:
    explicit ZombieLoadRepair(ZombieWgoData& zombie) : zombie(zombie) {}

    void PrepareAssignedZombie();
    bool TryGetAssignedZombieLoadFailure(std::string& reason);
    std::string DescribeMissingZone(const Ref<WgoData>& station) const;
    void ReleaseFailedAssignedZombie(std::string reason);
    void RelinkAfterLoad(const Ref<WgoData>& station);
    void RelinkCrafter(const Ref<WgoData>& station);
    void RelinkConveyorCrafter(const Ref<WgoData>& station);
    void RelinkPorter(const Ref<WgoData>& station);
    void RelinkGardener(const Ref<WgoData>& station);
    void RelinkQuarryman(const Ref<WgoData>& station);
    void ForgetStationAfterFailedLoad();
    void TryUnsubscribeAfterFailedLoad(const Ref<WgoData>& station);
    void TryStopWorkAfterFailedLoad();
    void ReleaseExecutingOrderAfterFailedLoad(SGuid& executingOrder, const std::function<void()>& releaseOrder);
    void TryClearStationWorker(const Ref<WgoData>& station);
    void TryFreeDockAfterFailedLoad();
    void TrySpillCarriedItemsAfterFailedLoad(const Ref<WgoData>& station);
    void SpillPortableItem(Ref<Item>& item, const std::string& sceneId, Vector3 at, std::string_view label);
    void SpillCargo(Ref<Inventory>& cargo, const std::string& sceneId, Vector3 at, std::string_view label);
    bool TryDropCarriedItem(const Ref<Item>& item, const std::string& sceneId, Vector3 at, std::string_view label);
    bool TryDropZombieItem(const Ref<WgoData>& station);
    void TryMoveZombieOffScene();
    void DropAssignedZombieOnGround(std::string reason);

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere
