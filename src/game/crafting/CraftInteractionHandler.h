#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class CraftComponent;
class CraftDef;
class CraftElement;
class CraftParamsData;
class NeedItemData;
class ZombieWgoData;

// What the player can do at a station that crafts, and at an object that a destroy craft takes down. The
// interaction key opens the recipes; the action key collects a finished automatic craft or starts a queued one.
class CraftInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& player) override;
    bool Interact2(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    bool HasInteraction2(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

    // Queues or runs an element that a craft window built.
    void OnCraftPressed(Ref<CraftElement> craftElement, bool addToQueueTop);
    void FormCraftElementAndStartCraft(Ref<CraftDef> craftDefinition, List<Ref<NeedItemData>> selectedNeedItems,
                                       Ref<CraftParamsData> craftParams, int craftsCount);

    // How many runs of a fuel craft the station can still take in; 0 when the craft names no fuel.
    static int FuelCraftCountCap(const Ref<WgoData>& station, const Ref<CraftElement>& element, int craftsCount);
    // The developer's free craft with needs: the player gets the needs instead of a craft.
    static void GiveNeedsToPlayer(const Ref<WgoData>& station, const List<Ref<NeedItemData>>& needs);

private:
    REFLECTED(CraftInteractionHandler);

    void OpenSingleCraftWindow(const Ref<CraftDef>& craft, bool wasPlayerSetAsWorker);
    void ReleaseWorkerIfSet(bool wasPlayerSetAsWorker);
    bool HasOneTimeCraftStarted() const;
    bool IsConveyorAutoCrafter() const;
    bool IsZombieServicedAutoCrafter() const;
    bool IsAutoCrafterReadyToCollect() const;
    bool CanPlayerStartZombieServicedCraft() const;
    bool HasInsertedWorker() const;
    bool HasDroppableItem() const;
    bool IsDestroyCraftActive() const;
    void OpenCraftWindow();
    void CollectFinishedAutoCraft(const Ref<PlayerController>& player);
    void StartZombieServicedCraft(const Ref<PlayerController>& player);
    void PutZombieOnStation(const Ref<PlayerController>& player, const Ref<Item>& zombieItem);
    void FulfilCrafterOrders();
    Ref<ZombieWgoData> ZombieWithoutOrders() const;
    void CloseCraftWindow();

    Weak<CraftComponent> assignedCraftComponent;
};

}  // namespace hollowmere
