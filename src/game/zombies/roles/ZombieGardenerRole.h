#pragma once

#include <typeinfo>

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/zombies/ZombieRoleStates.h"

namespace hollowmere {

class Inventory;
class Item;
class MultiInventory;
class OrderBase;
class WgoData;
class ZombieHPActivity;
class ZombieWgoData;
enum class CraftComponentStatus;

// The gardener's own steps: it serves its garden station's orders, plants the beds and gathers their harvest, and
// carries seeds and produce between the storages and the beds in its cargo. Made on demand around the zombie's record,
// which holds all of the gardener's state.
class ZombieGardenerRole {
public:
    explicit ZombieGardenerRole(ZombieWgoData& zombie) : zombie(zombie) {}

    Ref<OrderBase> GardenerExecutingOrder() const;
    bool HasGardenerExecutingOrder() const;
    Ref<WgoData> GardenerCurrentTarget() const;
    SGuid GardenerCurrentTargetUniqueId() const;
    bool GardenerCargoIsEmpty() const;
    static bool IsGardenerHarvestState(ZombieGardenerState state);
    void GardenerOnOrderRemoved(Ref<OrderBase> order);
    void GardenerTryStopOrderExecution();
    void GardenerTryMoveToCurrentTarget();
    void GardenerTryStartOrderExecutionOrGoToStation();
    void GardenerStopCraftActivity(bool stopOnly);
    void GardenerDropCargo();
    void GardenerClearBedWorkerIfMe(Ref<WgoData> bed);
    void GardenerHandleWorkStatusChange();
    // Hands the cargo to another record of this zombie; this one is left without.
    void MoveGardenerCargoTo(const Ref<ZombieWgoData>& target);
    bool GardenerIsAnyMultiInventoryWithSpaceForPortableItemExists() const;
    void ReleaseGardenerHarvestToStation();
    void TryReleaseGardenerStationAfterFailedLoad();
    bool TryClearGardenerStationWorker(const Ref<WgoData>& station);
    void GardenerTryGetNewOrder(const std::type_info* orderType, SGuid target);
    void GardenerTryGetNewOrderOrMoveToStation();
    void GardenerTryGetNewOrderFromPrevTargetOrMoveToStation(const std::type_info* orderType, SGuid target);
    void GardenerTryMoveToStation();
    void GardenerWalkTo(ZombieGardenerState state, SGuid target);
    void GardenerStartPath();
    void GardenerFailPath();
    void GardenerPlaceAtStationDock();
    Vector3 GetGardenerDockPosition(const Ref<WgoData>& target) const;
    void GardenerTurnToPlot(const Ref<WgoData>& plot);
    void OnGardenerTargetMissing();
    void GardenerReleaseAndRemoveOrder();
    void GardenerGiveUpAndGoToStation(bool removeOrder);
    void GardenerTryTakeSeedsFromMultiInventory();
    void GardenerTryTakeOrderItemsFromMultiInventory();
    int GardenerTakeFromStorages(const std::string& itemId, int needed);
    void GardenerTryStartPlanting();
    void GardenerStartCraftActivity(bool resetTicks);
    void GardenerHandleCraftStatusChange(CraftComponentStatus status);
    void GardenerTryExecutePlantOrder();
    void GardenerTryStartGathering();
    void GardenerStartWorkActivity(bool resetTicks);
    void GardenerTryExecuteGatherOrder();
    bool GardenerExecuteClaimedOrder();
    AnimationState GardenerGetAnimationStateForWork() const;
    void GardenerSetAnimation(AnimationState state);
    void GardenerTryExecuteDeliveryOrder();
    void GardenerTryExecuteStartCraftOrder();
    void GardenerTryExecuteFinishCraftOrder();
    void GardenerTryExecutePickUpOrder();
    void GardenerTryPutGardenItemsToMultiInventory();
    bool GardenerDepositItems(const Ref<Inventory>& source, const List<Ref<Item>>& items,
                              const Ref<MultiInventory>& multiInventory);
    void GardenerAbortWorkBecauseNoShovel();
    bool GardenerHoldsShovel() const;
    void GardenerUpdateGathering();
    void GardenerUpdateWaitingForDeath();
    void GardenerUpdateBehaviour(float deltaTime);
    void GardenerOnPathSuccess();
    void GardenerOnToolChanged();
    // `respawnedEmptyGardenBed` is the empty bed that replaced a harvested plot, or empty.
    void GardenerStopWorkActivity(SGuid respawnedEmptyGardenBed, bool stopOnly);
    void GardenerOnCraftActivityStateChanged();
    void GardenerOnWorkActivityStateChanged();
    // The gardener gives up the care of a plot whose activity broke; `countFailure` adds to its failed strikes.
    void AbortFailedGardenerHPWork(Ref<ZombieHPActivity> failedActivity, bool countFailure);
    // Moves the garden items of the body into the cargo; answers what did not fit.
    List<Ref<Item>> MoveGardenItemsFromBodyToCargo(int& movedCount);

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere
