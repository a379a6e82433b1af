#pragma once

#include "game/crafting/IWorker.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

enum class ZombieType {
    Free,
    Crafter,
    Caretaker,
    ConveyorCrafter,
    Worker,
    Porter,
    Gardener,
    ConveyorTransporter,
    Fighter,
    Quarryman
};
enum class ZombieGardenerState { OnStation };

class ZombieWgoData : public WgoData, public IWorker {
public:
    // The empty item when none is equipped.
    Ref<Item> Weapon() const;
    Ref<Item> Hand() const;
    ZombieType GetZombieType() const;
    int GetMasteryLevelForTalentBranch(std::string_view branchId, const Ref<CraftDefBase>& craftDef = {}) override;

    Ref<Item> CaretakerPortableItem() const;
    ZombieGardenerState GardenerState() const;
    bool GardenerCanCarry(const Ref<Item>& item);
    bool GardenerRefusesGatherOrders() const;
    void SetZombieItem(const Ref<Item>& item);
    void OnAddOrgan(const Ref<Item>& item);
    void OnRemoveOrgan(const Ref<Item>& item);

    SGuid Id() const override { return uniqueId; }
    Ref<Inventory> WorkerInventory() override;
    Ref<Item> Armor() const;
    using WgoData::DoTechPointsReward;
    void DoTechPointsReward(Ref<WgoData> source, int r, int g, int b);
    void CrafterAddCraftDrop(Ref<Item> item);
    void CrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void ConveyorCrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    Ref<Inventory> GardenerCargo();
    void GardenerStopWorkActivity(SGuid target, bool clearWorker);
};

}  // namespace hollowmere
