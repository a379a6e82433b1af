#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class CraftDef;
class CraftDefBase;
class CustomInteraction;
class Item;
class NeedItemData;
class WgoData;

// What the player and the gardeners can do at a garden or vineyard bed. With a seed or a fertilizer in hand the
// player plants or fertilizes at once; otherwise the bed's window opens. The static steps are shared with the bed
// window, the gardeners, the garden expression functions and the bed records.
class GardenInteractionHandler : public WGOInteractionHandlerBase {
public:
    using WGOInteractionHandlerBase::HasInteraction;

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
    // Whether the definition's custom interaction may be used on the bed now.
    bool HasInteraction(const Ref<CustomInteraction>& customInteraction);
    // Gives the newest fertilizer perk of the bed the lowest free slot number.
    void TryAssignPerkSlotForNewestAddedPerk();

    // The planting or fertilizer craft of the item for an empty bed; none for a bed that is not empty.
    static Ref<CraftDef> TryFindGardenCraft(const Ref<Item>& item, const Ref<WgoData>& bed, bool logWarnings);
    // Whether a gardener has taken a plant or gather order of the bed.
    static bool HasAssignedGardenOrder(const Ref<WgoData>& bed);
    // Whether the bed may take one more fertilizer perk.
    static bool HasFreeFertilizerPerkSlot(const Ref<WgoData>& bed);
    // Both tell whether the craft started.
    static bool TryApplySeed(const Ref<Item>& seed, const Ref<CraftDefBase>& craft, const Ref<WgoData>& bed);
    static bool TryApplyFertilizer(const Ref<Item>& fertilizer, const Ref<CraftDefBase>& craft,
                                   const Ref<WgoData>& bed);
    // The item with the count that the craft's first need asks for.
    static List<Ref<NeedItemData>> FormNeedItems(const Ref<CraftDefBase>& craft, const Ref<Item>& seed);
    // Vineyard seeds go into vineyard beds, every other seed into garden beds.
    static bool IsSeedableSeed(std::string_view bedId, const Ref<Item>& item);
    static void OpenGardenBedWindow(const Ref<WgoData>& bed);
    static void PlayPlantingFeedback();
    static void ClearWorkerAndUpdateVisuals(bool playerWasMadeWorker, const Ref<WgoData>& bed);
    // Both tell whether an order was placed, for a bed that carries a garden tablet.
    static bool TryPlacePlantOrder(const Ref<WgoData>& bed);
    static bool TryPlaceGatherOrder(const Ref<WgoData>& bed);

    static bool IsHeldSeed(const Ref<Item>& item);
    static bool IsHeldFertilizer(const Ref<Item>& item);
    static bool IsGrowingCraft(std::string_view craftId);

private:
    REFLECTED(GardenInteractionHandler);

    bool PlantOrFertilizeByHand(const Ref<PlayerController>& player, const Ref<Item>& held);
    bool ApplyHeldItem(const Ref<Item>& held, const Ref<CraftDef>& craft, const Ref<WgoData>& bed);
    Ref<Item> HeldItem() const;
};

}  // namespace hollowmere
