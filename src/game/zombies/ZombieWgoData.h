#pragma once

#include "game/crafting/IWorkActivity.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieRoleStates.h"
#include "game/zombies/ZombieTalentData.h"
#include "game/zombies/ZombieType.h"

namespace hollowmere {

class CraftComponent;
class CraftSystemData;
class CraftDefBase;
class CraftElement;
class DockPoint;
class MultiInventory;
class OrderBase;
class PorterStationDef;
class ZombieCraftActivity;
class ZombieHPActivity;
enum class CraftComponentStatus;
enum class ItemType;
enum class CraftStatus;

class ZombieWgoData : public WgoData, public IWorker {
public:
    static constexpr float CARETAKER_WAITING_NEAR_INVENTORY_DISTANCE = 2.0f;
    static constexpr int GARDENER_CARGO_SLOTS = 4;
    static constexpr float QUARRYMAN_RETRY_DELAY = 1.0f;    // seconds
    static constexpr float FAILED_PATH_RETRY_DELAY = 1.0f;  // seconds before a failed walk is tried again

    Event<AnimationState, bool> OnAnimationStateChanged;  // whether to play its sound
    Event<Ref<Item>, bool> OnSetOverheadItem;             // whether to play its sound
    Event<> OnRemoveOverheadItem;
    Event<Ref<Item>> OnSetInteractingItem;
    Event<> OnRemoveInteractingItem;
    Event<Ref<Inventory>> OnEquipmentChanged;
    Event<> OnCaretakerStateChanged;
    // A zombie brought tech points to a station: (station, zombie, "tech_red", "tech_green" or "tech_blue", amount).
    static inline Event<Ref<WgoData>, Ref<ZombieWgoData>, std::string, int> OnTechPointsAddedToZombie;
    static inline Event<> OnTalentLevelUpPurchased;
    Event<> CrafterOnOrderAddedEvent;
    Event<> CrafterOnOrderRemovedEvent;

    // Saved. The name is a text key "zombie_name_N"; `nameRandomed` when it was made up rather than taken from the
    // pool of free names.
    std::string name;
    bool nameRandomed = false;
    ZombieType zombieType{};
    Ref<Item> zombieItem;           // the body; its unique id is the zombie's
    SGuid attachedWgoDataUniqueId;  // the station it works for
    AnimationState curAnimState{};
    SGuid equippedHand;
    SGuid equippedArmor;
    SGuid equippedCollar;
    SGuid equippedWeapon;
    Ref<SharedList<Ref<ZombieTalentData>>> talentData;  // shared with the forms made from this zombie
    List<std::string> disabledTalentLevelUps;           // studied level-ups that are switched off
    int techRed = 0;
    int techBlue = 0;
    int techGreen = 0;

    List<SGuid> crafterOrders;
    std::string crafterOrderedCraftId;

    // The caretaker's carried item is also the gardener's and the quarryman's.
    SGuid caretakerExecutingOrder;
    Ref<Item> caretakerPortableItem;
    ZombieCaretakerState caretakerState{};
    ZombieCaretakerState caretakerPreviousState{};
    SGuid caretakerCurrentTargetUniqueId;
    SGuid caretakerCurrentMovementTargetUniqueId;
    float caretakerPickingUpFromInventoryTime = 0;
    float caretakerTimeForCheckFailedPathAgain = 0;

    Ref<Inventory> porterInventory;

    SGuid gardenerExecutingOrder;
    Ref<Item> gardenerPortableItem;  // kept for old saves; the gardener carries in `caretakerPortableItem`
    ZombieGardenerState gardenerState{};
    ZombieGardenerState gardenerPreviousState{};
    SGuid gardenerCurrentTargetUniqueId;
    SGuid gardenerCurrentMovementTargetUniqueId;
    float gardenerPickingUpFromInventoryTime = 0;
    float gardenerTimeForCheckFailedPathAgain = 0;
    SGuid gardenerStation;
    int failedGardenerHPStrikes = 0;  // not saved
    SGuid gardenerCurrentWorkingWgo;
    Ref<Inventory> gardenerCargoInventory;  // made on first use

    SGuid conveyorTransporterExecutingOrder;
    Ref<Item> conveyorTransporterPortableItem;
    ZombieConveyorTransporterState conveyorTransporterState{};
    ZombieConveyorTransporterState conveyorTransporterPreviousState{};
    SGuid conveyorTransporterCurrentTargetUniqueId;
    SGuid conveyorTransporterCurrentMovementTargetUniqueId;
    float conveyorTransporterTimeForCheckFailedPathAgain = 0;

    ZombieQuarrymanState quarrymanState{};
    ZombieQuarrymanState quarrymanPreviousState{};
    SGuid quarrymanCurrentTargetUniqueId;
    SGuid quarrymanCurrentMovementTargetUniqueId;
    float quarrymanTimeForCheckFailedPathAgain = 0;

    // Not saved.
    Ref<WgoData> attachedWgoData;  // the station, looked up by id on first use
    bool releasedAfterFailedLoad = false;
    bool isReevaluatingCrafterCraft = false;
    Ref<IWorkActivity> currentActivity;
    // A new zombie's base preparation runs before it has talents: the load repair waits for a loaded one.
    bool isConstructing = false;

    ZombieWgoData();
    // Without the items and talents that a save fills in.
    explicit ZombieWgoData(ForReading reading);
    // A new zombie: talents seeded from the balance and a name rolled.
    void Construct(std::string definitionId, Vector3 position, std::string worldId = {});

    // The record (ZombieWgoData.cpp)

    std::string ToString() const override;
    ZombieType GetZombieType() const { return zombieType; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Gives the current name back to the pool first.
    void SetName(std::string newName, bool randomed);
    void CopyNameTo(const Ref<ZombieWgoData>& target) const;
    void RollName();
    // The name a player reads over it: its own, or what kind of zombie it is while it has none.
    std::string ShownName() const;
    Ref<Item> ZombieItem() const { return zombieItem; }
    void SetZombieItem(const Ref<Item>& item);
    SGuid Id() const override { return uniqueId; }
    Ref<IWorkActivity> WorkerActivity() const { return currentActivity; }
    GameRes& WorkerGameRes() const { return GetGameRes(); }
    // The station it works at; none for a free zombie.
    Ref<WgoData> AttachedWgoData() const;
    Ref<ZombieCraftActivity> GetZombieCraftActivity() const;
    Ref<ZombieHPActivity> GetZombieHPActivity() const;
    // The work the zombie does now, or none.
    Ref<IWorkActivity> CurrentActivity() const { return currentActivity; }
    bool IsAssignedToWorkstation() const;
    void UpdateAttachedWgoViewWidgets();
    void UpdateOwnWgoViewWidgets();
    bool IsAtWorkPoint(const Ref<CraftElementBase>& craft, std::string_view pointKey, std::string_view waitKey) const;

    void SetCustomAnimationState(AnimationState state);
    // Raises the current state again, so that a new view shows it.
    void InvokeOnAnimationStateChanged(bool playSound);
    void SetDefaultAnimState();

    // The new records that take over this stored zombie's identity and body; this one is dropped afterwards.
    Ref<ZombieWgoData> CreateAssistantFromThis(Vector3 position, std::string gameSceneId, Direction direction);
    Ref<ZombieWgoData> CreateCommonZombieFromThis(Vector3 position, std::string gameSceneId, Direction direction);
    // The fighting copy shares the body, talents and perks with this zombie.
    Ref<ZombieWgoData> CreateFighterFromThis(Vector3 position, std::string gameSceneId);

    // Equipment and body (ZombieWgoDataBody.cpp)

    // The empty item when none is equipped.
    Ref<Item> Hand() const;
    Ref<Item> Armor() const;
    Ref<Item> Weapon() const;
    Ref<Item> Collar() const;
    // What the zombie draws in a fight, and what its reach and blows are read from: the weapon slot's item, else
    // the first weapon in its kit.
    Ref<Item> FightWeapon() const;
    int AttackValue() const;
    int ArmorValue() const;
    int WhiteSkulls() const;
    int RedSkulls() const;
    bool SkullsInCollarBorders(int red, int white) const;
    // A pure weapon goes to the weapon slot, anything else to the hand.
    void EquipItemToMatchingSlot(const Ref<Item>& item);
    bool TryMoveEquippedWeaponOutOfHandSlot();
    // Whether the collar allows the body change; a zombie without a collar allows none.
    bool CanAddItemToBody(const Ref<Item>& item) const;
    bool CanRemoveItemFromBody(const Ref<Item>& item) const;
    bool CanChangeItemInBody(const Ref<Item>& itemFrom, const Ref<Item>& itemTo) const;
    bool CanUpgradeCollarTo(const Ref<Item>& item) const;
    void OnAddOrgan(const Ref<Item>& item);
    void OnRemoveOrgan(const Ref<Item>& item);
    void FighterOnEquipmentChange();

    // The worker (ZombieWgoDataWorker.cpp)

    Ref<MultiInventory> WorkerMultiInventory();
    Ref<Inventory> WorkerInventory() override;
    // The slots of the zombie's hand and armor.
    Ref<Inventory> WorkerToolInventory() const;
    Ref<Inventory> CraftableObjectCraftInventory() override;
    Ref<MultiInventory> GetCraftableMultiInventory(bool excludeWorkerInventory = false) override;
    void AddRes(std::string_view type, float value) override;
    void MultiplyRes(std::string_view type, float factor) override;
    void SetRes(std::string_view type, float value) override;
    // A missing value reads 0, whatever the default.
    float GetRes(std::string_view type, float defaultValue = 0) const override;

    // Talents, perks and mastery (ZombieWgoDataTalents.cpp)

    // Its talent trees: what it studied, what it may study next and what that costs it.
    TalentLevelUpDef::State GetLevelUpState(const Ref<TalentLevelUpDef>& levelUp) const;
    bool IsTalentLevelUpStudied(std::string_view levelUpId) const;
    bool IsParentsUnlockedForTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const;
    bool IsEnoughResourcesToBuyTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const;
    bool IsEnoughFreeSkullsToBuyTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const;
    void PurchaseTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp, bool free);
    Ref<ZombieTalentData> GetTalentBranch(std::string_view talentId) const;
    void SyncTalentLevelUpsFromBalance();
    // Switches studied level-ups off, or on again, as the red skulls of the body allow.
    void CheckRedSkulls(bool addRedSkulls);
    // Whether the zombie carries the tool that the craft at the station needs.
    bool HasToolForWork(const Ref<WgoData>& station, const Ref<CraftDefBase>& craft) const;
    bool HasToolForWork(const Ref<WgoData>& station, ItemType& possibleTool) const;
    bool HasEnoughMasteryForCraft(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef);
    // Studied level-ups of all branches, switched-off and start ones included.
    int GetUsedPerksCount() const;
    static void RemoveMissingTalentLevelUps(List<std::string>& levelUpIds);
    int GetMasteryLevelForTalentBranch(std::string_view branchId, const Ref<CraftDefBase>& craftDef = {}) override;
    int GetPerksCraftMasteryBonusValue(const Ref<CraftDefBase>& craftDef) const override;
    int GetPerksCraftStartTicksBonusValue(const Ref<CraftDefBase>& craftDef) const;
    int GetPerksCraftAddTotalProgressTicksValue(const Ref<CraftDefBase>& craftDef) const;
    float GetPerksEnergyBonusValue(const Ref<CraftDefBase>& craftDef) const;
    float GetPerksInsanityBonusValue(const Ref<CraftDefBase>& craftDef) const;
    Ref<Item> GetToolForWorkOnCraft(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const override;
    // The zombie's own energy, tool and mastery checks for a craft it works.
    CraftStatus CheckWorkerDependentValues(const Ref<CraftElement>& element, float deltaTime, bool skipEnergyCheck,
                                           bool skipInsanityCheck);
    void DoTechPointsReward(Ref<WgoData> source, int r, int g, int b);
    // Undoes the talent levels that the zombie bought.
    void RespecSpentTalents(Ref<WgoData> source);

    // Role attachment (ZombieWgoDataAttach.cpp)

    // Put the zombie on a station as its crafter, or as the crafter of a conveyor workbench.
    void AttachToCraftWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToConveyorCraftWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToStationWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToPowerSourceWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToGardenStationWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToConveyorTransporterStationWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToPorterStation(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToQuarryWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData);
    void AttachToFightersContainer();
    void ReleaseFighterRole();
    // Leaves the zombie free where it stands. A porter's backpack drops in front of the player when asked.
    void UnAttachFromWgoData(bool dropPorterInventoryNearPlayer);
    // Drops a carried stack in the zombie's scene.
    void DropCarried(const Ref<Item>& item, Vector3 at);
    // The running save's craft system, which ticks the zombies' work activities; none outside a game.
    static Ref<CraftSystemData> SavedCraftSystem();
    // The links an attachment makes to its station's craft and its zone's orders; the load repair makes them again.
    void SubscribeCrafter(const Ref<WgoData>& station);
    void UnsubscribeCrafterCraft(const Ref<CraftComponent>& craft);
    void SubscribeConveyorCrafter(const Ref<WgoData>& station);
    void UnsubscribeConveyorCrafter(const Ref<CraftComponent>& craft);
    void SubscribeZoneOrderRemoved();
    void UnsubscribeZoneOrders();
    void DeInit() override;
    void OnReleaseWgoPartToPool() override;

    // The work update and moving stations (ZombieWgoDataUpdate.cpp)

    void CustomUpdate(float deltaTime);
    void OnPathComplete(Ref<MovementComponent> component) override;
    void OnOrderAdded(Ref<OrderBase> order);
    void OnOrderRemoved(Ref<OrderBase> order);
    bool ShouldMoveWithHost(const Ref<WgoData>& host) const;
    void PauseForMove(const Ref<WgoData>& host);
    void WaitForLiftedStation();
    void ReleaseOrderForMove(Ref<OrderBase> order);
    void ResumeAfterMove(Ref<WgoData> host, int dockIndex);
    void SnapDockAfterMove(Ref<WgoData> host, int dockIndex);
    void ResumeGoToStationAfterStationPlaced();
    void RepathAfterMove(const OrderedSet<SGuid>& movedIds);
    // A zombie that keeps working while its station is moved in building mode.
    bool WorksWhileHostMoves() const;

    // Load repair (ZombieLoadRepair.cpp)

    void PrepareForGame() override;
    void DropAssignedZombieOnGround(std::string reason);
    bool IsThisZombieWorker(const Ref<IWorker>& worker) const;
    std::string DescribeForLoadLog() const;

    // What the roles keep on the record: the carried stacks and the role states, whose changes the view follows, and
    // the animation a craft at the station shows. A role's own steps live in its class in roles/, made on demand
    // around this record (`ZombieCaretakerRole(zombie)`).

    // The carried stacks: the caretaker's is also the gardener's and the quarryman's.
    Ref<Item> CaretakerPortableItem() const { return caretakerPortableItem; }
    void SetCaretakerPortableItem(Ref<Item> item);
    Ref<Item> GardenerPortableItem() const { return caretakerPortableItem; }
    AnimationState CrafterGetAnimationStateForCraft(const Ref<CraftDefBase>& craftDef) const;
    Ref<Item> ConveyorTransporterPortableItem() const { return conveyorTransporterPortableItem; }
    void SetConveyorTransporterPortableItem(Ref<Item> item);
    // The role states. Every change raises `OnCaretakerStateChanged`.
    ZombieCaretakerState CaretakerState() const { return caretakerState; }
    void SetCaretakerState(ZombieCaretakerState state);
    ZombieConveyorTransporterState ConveyorTransporterState() const { return conveyorTransporterState; }
    void SetConveyorTransporterState(ZombieConveyorTransporterState state);
    // A gardener that cannot put its load away and a quarryman that waits for room show the no-storage icon; their
    // state changes redraw it when it comes or goes.
    bool ShouldShowNoStorageIcon() const;
    ZombieGardenerState GardenerState() const { return gardenerState; }
    void SetGardenerState(ZombieGardenerState state);
    ZombieQuarrymanState QuarrymanState() const { return quarrymanState; }
    void SetQuarrymanState(ZombieQuarrymanState state);

    // What the zombie listens to while it works: its station's craft and its work activity. An event lets go of a
    // listener by owner and method, so these stay members of the record; each hands on to its role.

    void CrafterHandleCraftStatusChange(CraftComponentStatus status);
    void CrafterHandleCraftProgressChange(float progress);
    void CrafterOnCraftAddedToQueue(Ref<CraftElementBase> craftElement);
    void CrafterOnCraftRemovedFromQueue(Ref<CraftElementBase> craftElement);
    void CrafterOnCraftActivityStateChanged();
    void ConveyorCrafterHandleCraftStatusChange(CraftComponentStatus status);
    void ConveyorHadleCraftStatusChange(CraftComponentStatus status);
    void ConveyorCrafterOnCraftAddedToQueue(Ref<CraftElementBase> craftElement);
    void ConveyorCrafterOnCraftRemovedFromQueue(Ref<CraftElementBase> craftElement);
    void ConveyorCrafterOnItemsAdded(const List<Ref<Item>>& items);
    void ConveyorCrafterOnCraftActivityStateChanged();
    void GardenerOnCraftActivityStateChanged();
    void GardenerOnWorkActivityStateChanged();
    void QuarrymanHandleCraftStatusChange(CraftComponentStatus status);
    void QuarrymanOnCraftActivityStateChanged();

    // The roles' steps that the rest of the game asks of a zombie: crafting, the station windows, the equipment
    // page, the world's rules and the save fixes.

    Ref<OrderBase> CrafterCurrentOrder() const;
    template <class T>
    bool CrafterHasOrderOfType() const {
        return CrafterHasOrderMatching([](const Ref<OrderBase>& order) { return Is<T>(order); });
    }
    // False without a zone.
    bool CrafterHasOrderMatching(const std::function<bool(const Ref<OrderBase>&)>& match) const;
    bool CrafterIsEnoughMastery(const Ref<WgoData>& station);
    bool CrafterCanUseTool(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const;
    // Someone carried out one of the crafter's orders; the crafter forgets it and goes on.
    void CrafterOnOrderExecuted(Ref<OrderBase> order);
    void CrafterUpdateWorkPointAnimation();
    void CrafterAddCraftDrop(Ref<Item> item);
    void CrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void CrafterReevaluateCurrentCraft();
    // After a big item of its craft was dropped, the crafter finishes the craft and goes on with the queue.
    void CrafterFinishAndContinueAfterBigItemDropped();
    bool IsDeliveryCrafterOffStation() const;
    void ConveyorCrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    // For a transporter whose station is gone, once its load and body were dropped: it becomes a free zombie.
    void ReleaseOrphanedConveyorTransporter();
    void SyncPorterBackpackLayer();
    // Made on first use.
    Ref<Inventory> GardenerCargo();
    // Whether the cargo takes the whole stack, empty slots counted.
    bool GardenerCanCarry(const Ref<Item>& item);
    // From the second broken harvest on, until the game is loaded again.
    bool GardenerRefusesGatherOrders() const { return failedGardenerHPStrikes > 1; }
    // `respawnedEmptyGardenBed` is the empty bed that replaced a harvested plot, or empty.
    void GardenerStopWorkActivity(SGuid respawnedEmptyGardenBed, bool stopOnly);
    // Moves the garden items of the body into the cargo; answers what did not fit.
    List<Ref<Item>> MoveGardenItemsFromBodyToCargo(int& movedCount);
    // The gardener gives up the care of a plot whose activity broke; `countFailure` adds to its failed strikes.
    void AbortFailedGardenerHPWork(Ref<ZombieHPActivity> failedActivity, bool countFailure);
    void QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void QuarrymanTakeCraftOutput(List<Ref<Item>> items);
    // The equipment page tells the zombie's role that its hand changed.
    void CrafterOnToolChanged();
    void ConveyorCrafterOnToolChanged();
    void GardenerOnToolChanged();
    void QuarrymanOnToolChanged();

    // Old saves put crafters on quarries and zombie-served auto-crafters; these take them off as stored zombies.
    void MigrateCrafterFromAutoCrafterWorkbench();
    void MigrateCrafterFromQuarry();
    static Vector3 GetMigrationBodyDropPosition(const Ref<WgoData>& station, SGuid occupantId);

private:
    REFLECTED(ZombieWgoData);

    Ref<ZombieWgoData> CreateFormFromThis(std::string definitionId, Vector3 position, std::string gameSceneId);
    void CopyTextResourcesTo(const Ref<ZombieWgoData>& target) const;
    void SeedTalents();
    void FreeDocksOn(const Ref<WgoData>& host);
    // Moving with a lifted station (ZombieWgoDataUpdate.cpp)
    void SnapToMovedHost(Ref<WgoData> host, int dockIndex);
    void OccupyMovedDock(Ref<WgoData> host, int dockIndex);
    static bool TryGetActiveDockPoint(const Ref<WgoData>& host, int dockIndex, Weak<DockPoint>& dockPoint);

    void AnnounceCarriedChange(const Ref<Item>& previous, const Ref<Item>& next);

    // Taking a crafter off an old station (ZombieWgoDataMigration.cpp)
    void MigrateCrafterOffStation(bool fromQuarry);

    void SetAttachment(ZombieType type, SGuid stationId, Ref<Item> body);
    void ClearAttachment();
    void ReleaseRole(const Ref<WgoData>& station, bool dropPorterInventoryNearPlayer);
    void ReleaseCrafter(const Ref<WgoData>& station);
    void ReleasePorter(const Ref<WgoData>& station, bool dropNearPlayer);
    void ReleaseGardener(const Ref<WgoData>& station);
    void ReleaseQuarryman(const Ref<WgoData>& station);
    void SwitchOffLevelUp(const Ref<ZombieTalentData>& branch, const Ref<TalentLevelUpDef>& levelUp);
    void SwitchOnLevelUp(const Ref<ZombieTalentData>& branch, const Ref<TalentLevelUpDef>& levelUp);
    ItemType NeededToolType(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const;
    // The empty item when the slot is not set or names nothing of the body.
    Ref<Item> FindEquipped(const SGuid& slotId) const;
};

// The shown name of a zombie that may be none; empty for none.
std::string ShownNameOf(const Ref<ZombieWgoData>& zombie);

}  // namespace hollowmere
