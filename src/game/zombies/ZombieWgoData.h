#pragma once

#include "game/crafting/IWorkActivity.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieCraftActivity.h"

namespace hollowmere {

class CraftDefBase;
class CraftElement;
class OrderBase;
class ZombieHPActivity;
enum class CraftStatus;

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
enum class ZombieGardenerState {
    OnStation = 0,
    PlantingSeeds = 4,
    GatheringPlants = 6,
    WaitingForWgoDeath = 7,
    CanNotPutItemToInventory = 9,
};
// The values that other systems rely on; the caretaker's state machine has more.
enum class ZombieCaretakerState {
    OnStation = 0,
    GoToStation = 1,
    PickingUpOrderItemFromInventory = 3,
    WaitingOtherCaretakersOnInventory = 9,
    FailedToFindPath = 10,
    CanNotPutItemToInventory = 11,
    WaitingForStationMove = 14,
};

enum class ZombieConveyorTransporterState { OnStation = 0, CanNotPutItemToInventory = 5, WaitingForStationMove = 6 };
enum class ZombieQuarrymanState { Mining = 0, FailedToFindPath = 4 };

class ZombieWgoData : public WgoData, public IWorker {
public:
    Event<> OnCaretakerStateChanged;
    // A zombie brought tech points to a station: (station, zombie, "tech_red", "tech_green" or "tech_blue", amount).
    static inline Event<Ref<WgoData>, Ref<ZombieWgoData>, std::string, int> OnTechPointsAddedToZombie;
    Event<AnimationState, bool> OnAnimationStateChanged;  // whether to play its sound
    Event<> CrafterOnOrderAddedEvent;
    Event<> CrafterOnOrderRemovedEvent;
    Event<Ref<Item>, bool> OnSetOverheadItem;  // whether to play its sound
    Event<> OnRemoveOverheadItem;
    Event<Ref<Item>> OnSetInteractingItem;
    Event<> OnRemoveInteractingItem;
    Event<Ref<Inventory>> OnEquipmentChanged;

    Ref<Item> zombieItem;                      // the body the zombie was made from
    List<std::string> disabledTalentLevelUps;  // studied level-ups that are switched off

    // Its talent trees: what it studied, what it may study next and what that costs it.
    TalentLevelUpDef::State GetLevelUpState(const Ref<TalentLevelUpDef>& levelUp) const;
    bool IsTalentLevelUpStudied(std::string_view levelUpId) const;
    bool IsParentsUnlockedForTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const;
    bool IsEnoughResourcesToBuyTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const;
    bool IsEnoughFreeSkullsToBuyTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const;
    void PurchaseTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp, bool free);
    Ref<Item> conveyorTransporterPortableItem;

    // The empty item when none is equipped.
    Ref<Item> Weapon() const;
    // The slots of the zombie's hand and armor.
    Ref<Inventory> WorkerToolInventory() const;
    // Whether the zombie carries the tool that the craft at the station needs.
    bool HasToolForWork(const Ref<WgoData>& station, const Ref<CraftDefBase>& craft) const;
    Ref<OrderBase> CrafterCurrentOrder() const;
    bool CrafterIsEnoughMastery(const Ref<WgoData>& station) const;
    Ref<Item> Hand() const;
    ZombieType GetZombieType() const;
    int GetMasteryLevelForTalentBranch(std::string_view branchId, const Ref<CraftDefBase>& craftDef = {}) override;
    int GetPerksCraftMasteryBonusValue(const Ref<CraftDefBase>& craftDef) const override;
    Ref<Item> GetToolForWorkOnCraft(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const override;

    Ref<Item> CaretakerPortableItem() const;
    int CaretakerStateValue() const;
    // Raises the current state again, so that a new view shows it.
    void InvokeOnAnimationStateChanged(bool playSound);
    void SyncPorterBackpackLayer();
    void UnAttachFromWgoData(bool clearWorker);
    bool ShouldShowNoStorageIcon() const;
    // The station it works at; none for a free zombie.
    Ref<WgoData> AttachedWgoData() const;
    ZombieGardenerState GardenerState() const;
    ZombieCaretakerState CaretakerState() const;
    ZombieConveyorTransporterState ConveyorTransporterState() const;
    ZombieQuarrymanState QuarrymanState() const;
    // The work the zombie does now, or none.
    Ref<IWorkActivity> CurrentActivity() const;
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
    // Undoes the talent levels that the zombie bought.
    void RespecSpentTalents(Ref<WgoData> source);

    // The zombie's named values as a worker.
    void AddRes(std::string_view type, float value) override;
    void MultiplyRes(std::string_view type, float factor) override;
    void SetRes(std::string_view type, float value) override;
    float GetRes(std::string_view type, float defaultValue = 0) const override;
    void CrafterAddCraftDrop(Ref<Item> item);
    void CrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void ConveyorCrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void QuarrymanTakeCraftOutput(List<Ref<Item>> items);
    // The zombie's own energy, tool and mastery checks for a craft it works.
    CraftStatus CheckWorkerDependentValues(const Ref<CraftElement>& element, float deltaTime, bool skipEnergyCheck,
                                           bool skipInsanityCheck);
    void CrafterReevaluateCurrentCraft();
    // After a big item of its craft was dropped, the crafter finishes the craft and goes on with the queue.
    void CrafterFinishAndContinueAfterBigItemDropped();
    // A zombie that keeps working while its station is moved in building mode.
    bool WorksWhileHostMoves() const;
    Ref<Inventory> GardenerCargo();
    void GardenerStopWorkActivity(SGuid target, bool clearWorker);
    // The gardener gives up the care of a plot whose activity broke; `countStrike` adds to its failed strikes.
    void AbortFailedGardenerHPWork(Ref<ZombieHPActivity> activity, bool countStrike);

    // The ids of the zone orders that the crafter placed, in the order they were added.
    List<SGuid> CrafterOrders() const;
    // Someone carried out one of the crafter's orders; the crafter forgets it and goes on.
    void CrafterOnOrderExecuted(Ref<OrderBase> order);
    // Put the zombie on a station as its crafter, or as the crafter of a conveyor workbench.
    void AttachToCraftWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToConveyorCraftWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
};

}  // namespace hollowmere
