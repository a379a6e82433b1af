#pragma once

#include "game/crafting/ICraftable.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/GameResStr.h"
#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/foundation/VariableNotificator.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/saves/WgoCustomComponentData.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"
#include "game/world/data/SharedValue.h"
#include "game/world/data/WgoDataWatcher.h"

namespace hollowmere {

class AutoCrafterOrderPlacer;
class CraftComponent;
class CraftDef;
class DelayedEvent;
class GDPointData;
class HPComponent;
class InteractionEvent;
class MireExpression;
class PerkData;
class SpawnWgoComponent;
class StartReses;
class TownBuildingWgoComponent;
class TownClusterRepairWgoComponent;
class WGODef;
class WgoCustomNavMeshCuts;
class WgoPartData;
class WorldZoneData;
enum class AnimationState;

// The saved record of one world object: a grave, a workbench, a tree, a villager. It holds all that outlives the
// object's view, which follows it through the events. Making a record does not add it to a scene.
class WgoData : public ObjectLinkedToDefinition<WGODef>, public IMovable, public ICraftable {
public:
    using DelOnToolTickApply = Callback<void(bool isFirstHit)>;
    // Gets a dock point and the position of its object.
    using DockPointCheck = std::function<bool(const Ref<DockPointData>&, Vector3)>;
    using Facing = SharedValue<VariableNotificator<Vector2>>;

    static constexpr Vector3 NPC_BUBBLE_Y_OFFSET{0, 1.5f, 0};

    Event<bool> OnToolTickApply;  // whether it is the first hit
    Event<> OnOccuredDeath;
    Event<Ref<WgoPartData>> OnAdditionalWgoPartAdd;
    Event<Ref<WgoPartData>> OnAdditionalWgoPartRemove;
    Event<std::string> OnGameResChanged;
    Event<Vector3> OnPositionChanged;
    Event<Vector2> OnDirectionChanged;
    Event<> OnInteractionEventChanged;
    static inline Event<Ref<WgoData>> OnAnyInteractionEventChanged;
    Event<bool> OnInteractableStateChanged;
    Event<> OnWorkerChanged;
    Event<std::string> OnAnimationTriggerSet;
    Event<bool> OnHiddenStateChanged;
    Event<AnimationState> OnAnimationStateSet;
    Event<int, float> OnAnimationLayerSet;  // layer index and weight
    Event<> OnTakenDockPointChanged;
    Event<> OnRemoveFromData;
    Event<> OnAttachedWorkbenchExtensionChanged;

    Ref<Facing> direction;
    std::string worldZoneDataId;
    Ref<StartReses> startReses;           // applied when authored content becomes game data
    SGuid takenDockPointsParentSGuid;     // the object at whose dock point this one stands
    std::string occupiedPointOfInterest;  // of the village simulation
    List<WgoCustomComponentData> customComponentsData;
    Ref<SharedList<Ref<GDPointData>>> gdPointsData;
    bool gdPointsRegistered = false;
    bool wasSpawnedAtLeastOnce = false;
    bool isRemovingFromData = false;
    bool isTempObject = false;  // a preview in building mode
    bool wasCustomAnimationFired = false;

    WgoData();
    // Without the parts that a save fills in.
    explicit WgoData(ForReading);
    void Construct(std::string definitionId, Vector3 position, std::string worldId = {}, std::string customTag = {},
                   bool isTempObject = false);
    // The copy takes over the components, values, events and perks of `other`: they are shared, not duplicated.
    void Construct(const Ref<WgoData>& other, SGuid sGuid = SGuid::NewGuid());
    Ref<WgoData> CreateDataFromMe(Vector3 globalOffset, std::string gameSceneId, bool copySGuid);

    // By unique id.
    bool Equals(const Ref<WgoData>& other) const;

    // Identity and place

    SGuid UniqueId() const { return uniqueId; }
    // Only for a record that is in no scene: the world finds records by this id.
    void SetUniqueId(SGuid value) { uniqueId = value; }
    Vector3 Position() const { return position; }
    void SetPosition(Vector3 value);
    Vector3 Scale() const;
    void SetScale(Vector3 value) { scale = value; }
    Direction GetDirection() const;
    const std::string& WorldId() const { return worldId; }
    void SetWorldId(std::string value) { worldId = std::move(value); }
    const std::string& CustomTag() const { return customTag; }
    void SetCustomTag(std::string value) { customTag = std::move(value); }
    Ref<WorldZoneData> GetWorldZoneData() const;
    // Zombie operators work the station through orders.
    bool IsServicedByZombieOperator() const;
    void SetWorldZoneData(Ref<WorldZoneData> zone);
    Ref<GDPointData> GetGDPointData(std::string_view pointId) const;
    Vector3 GetTeleportPointPosition() const;

    bool IsHidden() const { return isHidden; }
    void SetIsHidden(bool value);
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value);
    // Lifted in building mode.
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value) {
        if (isMoving == value) return;
        isMoving = value;
        if (watcher) watcher->OnWatchedMovingChanged();
    }
    WgoDataWatcher* Watcher() const { return watcher; }
    void SetWatcher(WgoDataWatcher* value) { watcher = value; }
    bool IsInitialized() const { return isInitialized; }

    // Components (WgoDataOnFirstUse.cpp)

    // Most objects of a yard never walk, craft, spawn or join a town, so these parts, and a record's own craft
    // inventory where its definition gives it none, are made when first asked for. Until then the record holds none
    // and is saved as if it held a new one. The `...IfMade` forms ask without making one.
    Ref<MovementComponent> GetMovementComponent() const;
    Ref<MovementComponent> MovementComponentIfMade() const { return movementComponent; }
    Ref<CraftComponent> GetCraftComponent() const;
    Ref<CraftComponent> CraftComponentIfMade() const { return craftComponent; }
    Ref<AutoCrafterOrderPlacer> GetAutoCrafterOrderPlacer() const { return autoCrafterOrderPlacer; }
    Ref<SpawnWgoComponent> SpawnWGOComponent() const;
    Ref<SpawnWgoComponent> SpawnWgoComponentIfMade() const { return spawnWGOComponent; }
    Ref<HPComponent> HpComponent() const { return hpComponent; }
    void SetHpComponent(Ref<HPComponent> value) { hpComponent = std::move(value); }
    Ref<TownBuildingWgoComponent> GetTownBuildingWgoComponent() const;
    Ref<TownBuildingWgoComponent> TownBuildingWgoComponentIfMade() const { return townBuildingWgoComponent; }
    void SetTownBuildingWgoComponent(Ref<TownBuildingWgoComponent> value);
    Ref<TownClusterRepairWgoComponent> GetTownClusterRepairWgoComponent() const;
    Ref<TownClusterRepairWgoComponent> TownClusterRepairWgoComponentIfMade() const {
        return townClusterRepairWgoComponent;
    }
    void SetTownClusterRepairWgoComponent(Ref<TownClusterRepairWgoComponent> value);
    // On the character of a town building: that building.
    SGuid LinkedToTownBuildingUniqueId() const { return linkedToTownBuildingUniqueId; }
    void SetLinkedToTownBuildingUniqueId(SGuid value) { linkedToTownBuildingUniqueId = value; }
    // On a town building: its character.
    SGuid LinkedFromTownBuildingUniqueId() const { return linkedFromTownBuildingUniqueId; }
    void SetLinkedFromTownBuildingUniqueId(SGuid value) { linkedFromTownBuildingUniqueId = value; }

    // Inventories and values

    // These two are another object's where the definition refers to one.
    Ref<Inventory> GetInventory() const;
    Ref<Inventory> CraftInventory() const;
    Ref<Inventory> OwnInventory() const { return inventory; }
    Ref<Inventory> OwnCraftInventory() const;
    Ref<Inventory> OwnCraftInventoryIfMade() const { return craftInventory; }

    // Changes made through these references raise no event. The values, like the events and perks below, are made
    // on first use; the `...IfMade` forms read an empty one until then.
    GameRes& GetGameRes() const;
    const GameRes& GameResIfMade() const { return gameRes ? *gameRes : NO_GAME_RES; }
    GameResStr& GetGameResStr() const;
    const GameResStr& GameResStrIfMade() const;
    float GetGameRes(std::string_view resId) const;
    int GetGameResInt(std::string_view resId) const;
    bool IsGameResEmpty() const;
    void SetGameRes(std::string resId, float value);
    void AddGameRes(std::string resId, float value);
    void SubGameRes(std::string resId, float value);
    void MultiplyGameRes(std::string resId, float value);
    void SetGameRes(const GameRes& other);
    void AddGameRes(const GameRes& other);

    // The view

    Vector3 BubblePos() const { return position + bubblePosOffset; }
    void SetBubblePointOffset(Vector3 offset) { bubblePosOffset = offset; }
    bool HasSerializedBounds() const { return hasSerializedBounds; }
    const ChunkBoundsPair& SerializedBounds() const { return serializedBounds; }
    void SetSerializedBounds(const ChunkBoundsPair& bounds);
    void ClearSerializedBounds() { hasSerializedBounds = false; }

    // Sent to the view each time it binds its animation.
    const std::string& CustomAnimationTrigger() const { return customAnimationTrigger; }
    void SetCustomAnimationTrigger(std::string triggerName) { customAnimationTrigger = std::move(triggerName); }
    void TryFireSerializedTrigger();
    void SetTriggerToAnimator(std::string triggerName);
    void SetStateToAnimator(AnimationState animationState);
    void SetLayerWeightToAnimator(int layerIndex, float weight);

    // Walking

    Vector3 MovablePosition() const override { return position; }
    void SetMovablePosition(Vector3 value) override { SetPosition(value); }
    Vector3 MovablePositionWithoutDirectionChange() const override { return position; }
    void SetMovablePositionWithoutDirectionChange(Vector3 value) override { SetPosition(value); }
    Vector2 MovableDirection() const override;
    void SetMovableDirection(Vector2 value) override;
    std::string MovableObjectId() const override { return id; }
    void OnPathComplete(Ref<MovementComponent> component) override;
    void OnTeleportToTransitPoint(Vector3 from, Vector3 to) override;

    // Lifecycle (WgoDataLifecycle.cpp)

    virtual void SetDataFromDefinition();
    virtual void PrepareForGame();
    virtual void DeInit();
    // Called by the scene, once the record has left it.
    void OnRemove(bool clearCraftComponent);
    // Called by the world, while the record is out of its scene.
    void ChangeId(std::string newId);
    void SyncStoredInventoryFilters();
    void HandleHpChanged(Ref<HPComponent> component);
    void HandleOnClearTownPalettes();
    // Reads the unsigned number that fills the rest of the text.
    static bool TryParseIntInPlace(std::string_view text, int startIndex, int& value);

    // Navigation (WgoDataNavigation.cpp)

    void RewriteGdPointsData(List<Ref<GDPointData>> points);
    void SetupForcedNavigationHoleIfNeeded();
    void BeginCustomNavMeshCutTracking();
    void RefreshCustomNavMeshCutUnit();
    void StopCustomNavMeshCutTracking();

    // Interaction events and delayed events (what is done with them is in WgoDataEvents.h)

    // Oldest first.
    List<Ref<InteractionEvent>>& Events() const;
    const List<Ref<InteractionEvent>>& EventsIfMade() const;
    List<Ref<DelayedEvent>>& DelayedEvents() { return delayedEvents; }
    // Passes the event to the object's running script.
    void FireEvent(std::string eventName);

    // Parts and dock points (WgoDataParts.cpp)

    Ref<WgoPartData> MainWgoPartData() const { return mainWgoPartData; }
    const List<Ref<WgoPartData>>& AdditionalWgoPartsData() const { return additionalWgoPartsData; }
    // The main part, then the additional ones.
    List<Ref<WgoPartData>> AllWgoPartsData() const;
    void TryCreateMainWgoPartData();
    void ReCreateMainWgoPartData(int rotationIndex = -1);
    // A rotation of -1 takes that of the main part.
    void AddWgoPart(std::string wgoPartId, std::string stateId = {}, int rotationIndex = -1);
    void RemoveWgoPart(std::string wgoPartId);
    void RemoveAllWgoParts();
    void ApplyWgoPartState(std::string variationId, int rotationIndex = -1);
    void ApplyWgoPartState(std::string wgoPartId, std::string variationId, int rotationIndex = -1);
    void ApplyRandomState();
    bool IsCurrentWgoPartMirrored() const;
    virtual void OnReleaseWgoPartToPool() {}

    Vector3 GetDockPointDataWorldPosition(const Ref<DockPointData>& dockPoint) const;
    Direction GetDockPointDataDirection(const Ref<DockPointData>& dockPoint) const;
    Vector3 GetFirstDockPointDataWorldPosition() const;
    Ref<DockPointData> GetNearestDockPointData(
        Vector3 positionFrom, DockPointData::Availability availability = DockPointData::Availability::All) const;
    // The check only applies to the second search, among all points, when none has that availability.
    Vector3 GetNearestDockPointDataWorldPositionOrMyPosition(
        Vector3 positionFrom, DockPointData::Availability availability = DockPointData::Availability::All,
        const DockPointCheck& additionalCheck = {}) const;
    void OccupyDockPoint(Ref<DockPointData> dockPoint, SGuid dockPointParent);
    void UnOccupyDockPoint(Ref<DockPointData> dockPoint);

    // Crafts (WgoDataCrafting.cpp)

    std::string CraftableObjectId() const override { return id; }
    Ref<Inventory> CraftableObjectCraftInventory() override { return CraftInventory(); }
    Ref<Inventory> CraftableObjectInventory() override { return GetInventory(); }
    Ref<IWorker> CraftableAttachedWorker() override { return Worker(); }
    float AutoCraftTickDuration() override;
    CraftableType GetCraftableType() const override;
    void OnAddToQueue(Ref<CraftElementBase> craftElement) override;
    void OnCraftStart(Ref<CraftElementBase> craftElement) override;
    void OnCraftEnd(Ref<CraftElementBase> craftElement) override;
    void OnCraftCancel(Ref<CraftElementBase>) override {}
    Ref<MultiInventory> GetCraftableMultiInventory(bool excludeWorkerInventory = false) override;
    void OnSuccessfulTicksChange(int startTick, int endTick, Ref<CraftElementBase> craftElement) override;
    void ProcessReadyToFinishCraft() override;
    void EvaluateOnCraftEndExpressions(const List<Ref<MireExpression>>& expressions);
    // A networked game may stand a proxy in for the record, which turns the hit into a command.
    virtual void NotifyApplyTool(bool isFirstHit);

    // Drops (WgoDataDrops.cpp)

    // Into the world, or to the zombie that works here. The other drops are in WgoDataDrops.h.
    void MakeDrop(Ref<Item> item) override;

    // The worker and workbench extensions (WgoDataWorkers.cpp)

    SGuid WorkerId() const { return workerId; }
    Ref<IWorker> Worker() const;
    static bool IsValidWorker(const Ref<IWorker>& worker);
    Ref<IWorker> GetWorkerForCraftExpressions() const;
    // Refuses while another worker is there.
    bool TrySetWorker(Ref<IWorker> worker, Ref<DockPointData> dockPointData = {});
    void ClearWorker();
    void TryAddWorkerCutUnit(Ref<IWorker> worker);
    void TryRemoveWorkerCutUnit(Ref<IWorker> worker);
    void PrepareNpcLifeSimForRelocation();

    const List<SGuid>& WorkbenchParents() const { return workbenchParents; }
    const List<SGuid>& AttachedWorkbenchExtensions() const { return attachedWorkbenchExtensions; }
    // A link has two sides, and the caller makes or cuts both.
    void AddWorkbenchParent(SGuid parent);
    void RemoveWorkbenchParent(SGuid parent);
    void AddWorkbenchExtension(SGuid extension);
    void RemoveWorkbenchExtension(SGuid extension);
    // What the links bring and take along is in WgoDataWorkbench.h.

    // The moment of death (WgoDataDeath.cpp; what a death does is in WgoDataDeath.h)

    // Holds back what follows a death, so that the view can play its destruction first.
    void SetCustomDeathMoment();
    void TriggerCustomDeathMoment();
    bool HasCustomDeathMoment() const { return static_cast<bool>(customDeathCallback); }
    bool CustomDeathWasTriggered() const { return customDeathWasTriggered; }

    // Perks and quality (WgoDataPerks.cpp)

    List<Ref<PerkData>>& ActivePerks() const;
    const List<Ref<PerkData>>& ActivePerksIfMade() const;
    void AddPerk(std::string perkId);
    void AddNewPerk(Ref<PerkData> perk);
    void RemovePerk(std::string_view perkId);
    void RemovePerk(Ref<PerkData> perk);
    void RemoveAllPerks();
    bool HasPerk(std::string_view perkId) const;
    Ref<PerkData> GetPerk(std::string_view perkId) const;
    float Quality() { return GetQuality(); }
    virtual float GetQuality();

protected:
    SGuid uniqueId;
    Vector3 position;
    Vector3 scale{1, 1, 1};
    std::string worldId;
    std::string customTag;
    Ref<Inventory> inventory;
    // The craft inventory, the values, the events and the perks are made on first use.
    mutable Ref<Inventory> craftInventory;
    mutable Ref<SharedValue<GameRes>> gameRes;
    // What a record reads in place of values it has not made: apart from the other empty parts, so that rules, which
    // read the values most, find it without a call.
    static const GameRes NO_GAME_RES;
    mutable Ref<SharedValue<GameResStr>> gameResStr;
    mutable Ref<SharedList<Ref<InteractionEvent>>> events;
    List<Ref<DelayedEvent>> delayedEvents;
    bool isInteractable = true;
    bool isHidden = false;
    std::string customAnimationTrigger;
    Ref<WgoPartData> mainWgoPartData;
    List<Ref<WgoPartData>> additionalWgoPartsData;
    mutable Ref<SharedList<Ref<PerkData>>> activePerks;
    List<SGuid> workbenchParents;
    List<SGuid> attachedWorkbenchExtensions;
    SGuid workerId;
    // The parts but the hit points are made on first use.
    mutable Ref<MovementComponent> movementComponent;
    mutable Ref<CraftComponent> craftComponent;
    Ref<HPComponent> hpComponent;
    mutable Ref<SpawnWgoComponent> spawnWGOComponent;
    mutable Ref<TownBuildingWgoComponent> townBuildingWgoComponent;
    mutable Ref<TownClusterRepairWgoComponent> townClusterRepairWgoComponent;
    SGuid linkedToTownBuildingUniqueId;
    SGuid linkedFromTownBuildingUniqueId;
    bool isInitialized = false;

private:
    REFLECTED(WgoData);

    void ShareStateOf(const WgoData& other);
    // A save holds every part; those that hold no more than a new one are let go of again once it is read.
    void ForgetUnchangedParts();
    template <class Part>
    Ref<Part> MadeOnFirstUse(Ref<Part>& part) const;
    void CopyPartsOf(const WgoData& other);
    void HandleDirectionChanged(Vector2 facing);
    void BindHitPoints();
    void StartOrderPlacer();
    void StopOrderPlacer();

    void SyncCustomNavMeshCutUnit();

    void FinishPlainCraft(Ref<CraftDef> craft, Ref<CraftElementBase> craftElement);
    void ReplaceAfterCraft(const CraftDef& craft);
    void RemoveWorkerCutUnit(SGuid holder);
    void ReleaseWorkerPlace();

    Callback<> customDeathCallback;
    bool customDeathWasTriggered = false;
    ChunkBoundsPair serializedBounds;
    bool hasSerializedBounds = false;
    bool isMoving = false;
    Ref<AutoCrafterOrderPlacer> autoCrafterOrderPlacer;
    Vector3 bubblePosOffset;
    mutable Weak<WorldZoneData> worldZoneData;  // cache of worldZoneDataId
    bool isWorkerCutUnitAdded = false;
    Ref<WgoCustomNavMeshCuts> customNavMeshCuts;  // made when the tracking first begins
    WgoDataWatcher* watcher = nullptr;
};

}  // namespace hollowmere
