#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/rendering/animation/AnimationState.h"

namespace MirelightTechnology {
class GameRes;
}

namespace hollowmere {

class CraftDefBase;
class CraftElementBase;
class Item;
class OrderBase;
class WgoData;
class ZombieWgoData;
enum class CraftComponentStatus;
template <class T>
class SharedValue;

// The crafter's own steps: it works the craft of the station it stands at, places delivery orders for what the craft
// lacks, and carries or drops what the craft makes. Made on demand around the zombie's record, which holds the
// crafter's orders.
class ZombieCrafterRole {
public:
    explicit ZombieCrafterRole(ZombieWgoData& zombie) : zombie(zombie) {}

    // The ids of the zone orders that the crafter placed, in the order they were added.
    List<SGuid> CrafterOrders() const;
    // Whether the station's crafter carries each result away before the next craft.
    static bool CrafterDeliversResultBeforeNextCraft(const Ref<WgoData>& station);
    bool CrafterDeliversResultBeforeNextCraft() const;
    // Starts the craft again as it was, once its result has been carried off; then the crafter begins afresh.
    static void StartSameCraftAgainAfterPickup(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef,
                                               const Ref<SharedValue<GameRes>>& customRes);
    void CrafterPlaceMissingDeliveryOrders(const Ref<WgoData>& station, const Ref<CraftElementBase>& current);
    void CrafterCancelUnclaimedDeliveryOrders();
    void CrafterOnPickupOrderExecuted(const Ref<OrderBase>& order);
    void CrafterSetAnimationState(AnimationState state);
    // A site crafter shows its work only once it stands at its work point.
    bool CrafterTryGetWorkPointAnimation(AnimationState& state) const;
    void CrafterOnDeliveryOrderExecuted(Ref<OrderBase> order);
    void CrafterOnOrderAdded(Ref<OrderBase> order);
    void CrafterOnOrderRemoved(Ref<OrderBase> order);
    void CrafterStartCraftActivity(bool resetTicks, bool continueQueue);
    void CrafterStopCraftActivity();
    void CrafterTryPlaceOrderForCurrentCraftOrStartIt();
    void CrafterDropCraftInventory();
    void CrafterHandleCraftStatusChange(CraftComponentStatus status);
    void CrafterHandleCraftProgressChange(float progress);
    void CrafterOnCraftAddedToQueue(Ref<CraftElementBase> craftElement);
    void CrafterOnCraftRemovedFromQueue(Ref<CraftElementBase> craftElement);
    void CrafterOnCraftActivityStateChanged();
    bool CrafterIsEnoughMastery(const Ref<WgoData>& station);
    void CrafterOnToolChanged();
    // Someone carried out one of the crafter's orders; the crafter forgets it and goes on.
    void CrafterOnOrderExecuted(Ref<OrderBase> order);
    void CrafterUpdateWorkPointAnimation();
    void CrafterAddCraftDrop(Ref<Item> item);
    void CrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void CrafterReevaluateCurrentCraft();
    // After a big item of its craft was dropped, the crafter finishes the craft and goes on with the queue.
    void CrafterFinishAndContinueAfterBigItemDropped();
    void CrafterRestartAfterPickup();
    void TryResumeCrafterWorkAfterLoad();

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere
