/*
 * Declares the view that stands in the scene for one world record, together with the state its
 * topics share. The methods are defined in several source files, named in the section comments,
 * and they work together through the private fields below. Spawn sets the record and the first
 * flags, chunk streaming decides whether parts are shown, and DeInit lets go of both. Flags such
 * as hasData, isVisible and isDespawning tell the topics what stage the view has reached, so a
 * method that changes one affects code in other files. The bubble, combat and collider states are
 * held by pointer, which keeps their definitions out of this header.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/building/IBuildRemovable.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/IKnockbackable.h"
#include "game/foundation/Direction.h"
#include "game/foundation/MultiFlag.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/streaming/chunks/IChunkableObject.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace MirelightTechnology {
class MireWidgetDataBase;
}

namespace hollowmere {

class AnimationComponentBase;
class AttackComponent;
class BuildingDef;
// Declared without its values: a scoped enum is based on int unless told otherwise, so its
// definition must also keep to int to match this line.
enum class CraftComponentStatus;
class DockPoint;
class DockPointData;
class DropPoint;
class IWGOInteractionHandler;
class InteractingItemPoint;
class Inventory;
class Item;
class RiverBodyReceiver;
class StartReses;
class UIInteractingItem;
struct WgoBubbleState;
struct WgoColliderLayers;
struct WgoCombatState;
class WgoData;
class WgoMovementAdjustComponent;
class WgoPart;
class WgoPartData;
class WgoPartPersistentAnimationTriggers;
class WorldZoneData;
class ZombieWgoData;
enum class AnimationState;

struct AttackContext;

// The view of one world object record in a loaded scene. It owns no game state: it follows its record's events, shows
// it through pooled parts while streaming keeps it in view, and goes when the record leaves the scene.
class Wgo : public Behaviour,
            public IChunkableObject,
            public IChunkVisibilityStateReceiver,
            public IChunkVisibilityAsyncLoadReceiver,
            public ICombatEntity,
            public IKnockbackable,
            public IBuildRemovable,
            public IBubbleDrawable {
public:
    static constexpr std::string_view DefaultTalkText = "Lorem ipsum dolor sit amet";
    static constexpr std::string_view POWER_SOURCE_GEAR_ICON = "gear";

    // At the end of a spawn, and before a despawn destroys the view.
    static inline Event<Ref<Wgo>> OnWgoSpawn;
    // Raised on the despawn path and not by OnDestroy. A listener that must also learn of views
    // lost with their scene needs another signal.
    static inline Event<Ref<Wgo>> OnWgoDestroy;

    // Both are defined in Wgo.cpp, where the three state structs are complete types. A unique_ptr
    // cannot delete an incomplete type, so defaulting the destructor here would not compile.
    Wgo();
    ~Wgo() override;

    // Spawning, bindings and despawn (Wgo.cpp)

    static Ref<Wgo> Spawn(const Ref<WgoData>& wgoData, const Ref<Transform>& parentTransform,
                          bool registerInChunkManagerIfStatic, bool ignoreChunkRegistration,
                          bool applyDefaultWgoPartState, bool recheckVisibilityOnSpawn);
    // Callers must not count on the view being gone afterwards: a held craft finish or a custom
    // destroy moment leaves its scene object alive.
    void DespawnAfterDataWasRemoved();
    // Asks the world data to take the record out by its unique id, and does not destroy the view
    // itself.
    void RemoveWithData();
    void ForceDeath();
    void DropItemsFromInventory();
    void FireEvent(std::string eventName);
    // Stores the direction on the record as a vector in the XZ plane; without a record the request
    // is dropped.
    void RuntimeDirection(Direction direction);
    bool ShouldDelayForCraftHintCompletion() const;
    void DeInit();

    Ref<WgoData> Data() const { return data; }
    // Swaps the pointer alone: no bindings move from the old record to the new one, and hasData
    // stays as it was.
    void SetData(Ref<WgoData> value) { data = std::move(value); }
    std::string WGOId() const;
    // This is the id by which definitions and texts are looked up, as with the conveyor cell. To
    // tell one object from another, use the record's UniqueId.
    std::string Id() const { return WGOId(); }
    std::string CustomTag() const;
    void SetCustomTag(std::string value);
    bool IsHidden() const;
    void SetIsHidden(bool value);
    // Ask this, and not whether Data() is null, to learn whether the view is still bound: DeInit
    // lowers the flag but leaves the record pointer set.
    bool HasData() const { return hasData; }
    // The record has made its craft part only now, after this view had bound to the record.
    void BindCraftComponentMadeLater();
    // The same for its movement part.
    void BindMovementComponentMadeLater();
    bool IsDespawning() const { return isDespawning; }
    bool IsLiftedForMove() const { return isLiftedForMove; }
    bool IsVisible() const { return isVisible; }
    bool UpdatePosByData() const { return updatePosByData; }
    void SetUpdatePosByData(bool value) { updatePosByData = value; }
    bool RegisteredInChunker() const { return registeredInChunker; }
    void SetRegisteredInChunker(bool value) { registeredInChunker = value; }
    // Can be null while the view lives, so the bubble and dock point code checks it before use.
    Ref<WgoPart> MainWgoPart() const { return mainWgoPart; }
    const List<Ref<WgoPart>>& AdditionalWgoParts() const { return additionalWgoParts; }
    // This component and the drop point are held weakly, so the result is null once the component
    // has been destroyed.
    Ref<RiverBodyReceiver> GetRiverBodyReceiver() const { return riverBodyReceiver; }
    Ref<DropPoint> GetDropPoint() const { return dropPoint; }
    Ref<IWGOInteractionHandler> InteractionHandler() const { return interactionHandler; }
    Ref<WgoMovementAdjustComponent> MovementAdjust() const { return wgoMovementAdjustComponent; }

    Ref<IWGOInteractionHandler> GetNewInteractionHandler();
    // None without a main part.
    const List<Weak<DockPoint>>* DockPoints() const;
    // The position is read only with findNearest; otherwise it has no effect on the result.
    Ref<DockPoint> TryGetDockPointForWorker(bool findNearest, Vector3 searcherPosition) const;
    Ref<DockPointData> GetDockPointData(const Ref<DockPoint>& dockPoint) const;
    void TestRegisterWorkbenchExtension();
    void ValidateSpawnerComponent() {}

    // Parts and chunk visibility (WgoVisibility.cpp)

    // Centre and full size.
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;
    void UpdateChunkVisibility(bool isVisible, bool allowAsyncPartsLoad) override;
    void UpdateChunkVisibilityState(ChunkVisibilityState state) override;
    // Also run late: a refresh put off while a craft held its finish is made when the hold is
    // released, with asynchronous loading off.
    void RefreshVisuals(bool allowAsyncPartsLoad);
    void CompleteVisualPartsLoad(Ref<WgoPart> mainPart, List<Ref<WgoPart>> additionalParts,
                                 List<Ref<WgoPartData>> additionalData, bool applyDefaultWgoPartState);
    void HandleVisualPartsLoadFailed();
    std::string GetMainWgoPartAssetId() const;
    void UpdateViewAsset();
    void ForceActiveForAnimationChunkFlag();
    void SuppressAnimationChunkFlagForSceneUnload();
    bool HasAnimationChunkFlag() const;
    void PrecomputeSerializedBounds();
    void TryRegisterInChunkManager();
    void TryUnregisterInChunkManager();
    void UpdateWgoPartState(bool applyDefaultWgoPartState);
    bool WgoPartsLoaded() const { return wgoPartsLoaded; }
    // Loads from the asset store without the pool; nothing in the game needs it.
    Task<Ref<WgoPart>> LoadWgoPart(Ref<WgoPartData> partData, bool isMain);
    Task<> LoadWgoParts();

    // Building mode (WgoBuilding.cpp)

    bool IsBuildMovable() const;
    bool IsBuildRemovable() const override;
    // True when the object went at once.
    bool DoBuildRemove() override;
    void SetLiftedForMove(bool lifted);
    void HandleRelocated(Vector3 previousPosition);
    void DetachConveyorConnections();
    void SetSelectionTint(Color color, float amount);
    void ClearSelectionTint();
    void SetLayerToAllColliders(int layer);
    void ResetLayerFromAllColliders();
    void SetInteractableCollidersState(bool isActive);
    bool CanBeRotated() const;
    bool TryRotate(bool isPrev);
    bool TryGetCustomBuildAreaRect(Rect& rect) const;
    static bool IsOccupyingWgoOnBuildArea(const Ref<WgoData>& occupant, SGuid ownerUniqueId,
                                          const Ref<BuildingDef>& placeDef, bool skipFullCoverSoftExtensions);
    static bool IsFullCoverSoftSlotExtension(const Ref<WgoData>& record);

    // A combat entity, hit feedback and destruction (WgoCombat.cpp)

    SGuid CombatEntityUID() const override;
    TeamType GetTeamType() const override;
    EntityType GetEntityType() const override;
    Vector3 CombatEntityPosition() const override;
    Ref<HPComponent> CombatEntityHpComponent() const override;
    int ArmorValue() override;
    int CombatEntityQuality() override;
    int AttackPriority() const override { return attackPriority; }
    void SetAttackPriority(int value) override { attackPriority = value; }
    bool HasAnyDockPoint() const override;
    bool IsActiveCombatant() const override { return isActiveCombatant; }
    void SetIsActiveCombatant(bool value) override { isActiveCombatant = value; }
    float GetCombatEntityDistance(Vector3 from, TeamType teamType) const override;
    float GetCombatEntityGameRes(std::string_view resId) const override;
    void OnOtherCombatTargetReachedToMe(Ref<ICombatEntity> other) override;
    void OnOtherCombatTargetHitMe(AttackContext context) override;
    void ApplyKnockback(const AttackContext& context, float duration) override;
    void PlayHPTickAnimation(bool isFirstHit);
    void PlayDestroyAnimation();
    // The place and size of the effect of a death.
    void GetFxOnDieParams(Vector3& position, Vector3& size) const;
    void InitZombieFighter();
    void OnZombieItemsChanged(Ref<Inventory> zombieInventory);
    bool IsPlayingDestroyAnim() const { return isPlayingDestroyAnim; }

    // Bubbles and widgets (WgoBubbles.cpp)

    SGuid BubbleDrawableUniqueId() const override;
    // Builds the list anew at each call, so a redraw shows the record as it is at that moment.
    List<Ref<MireWidgetDataBase>> BubbleDrawableWidgets() override { return GetWidgetData(); }
    Vector3 BubbleDrawablePosition() const override;
    // Only asks for a redraw, and does so only while the view is visible, so event handlers can
    // call it without checks.
    void DrawWidgets();
    // Building the list has effects of its own: it uses up the one-hit mark of the health
    // component and stores the quest-ready state. A call made merely to look at the widgets
    // therefore changes what later draws compare against.
    List<Ref<MireWidgetDataBase>> GetWidgetData();
    // Falls back to the record's bubble position when the parts give no point, so in that case it
    // needs a record.
    Vector3 GetBubblePointPos() const;
    // The pallets up the belt line of this piece, through its belts, whose pictures its bubble keeps clear of; none
    // for what is not a piece of a belt line.
    List<Ref<Wgo>> PalletsUpItsLine() const;
    void SetCustomBubblePoint(const Ref<Transform>& point);
    // With no zone, the object shows no quality.
    void SetWorldZoneWidgets(const Ref<WorldZoneData>& zone);
    // Takes the widgets off the bubble but keeps them stored.
    void HideWorldZoneWidgets();
    void TryDrawNpcWidget();
    // Static, because the caller need not hold the machine's view: it is found through the
    // record's custom tag.
    static void RedrawPanicReductionMachineWidgets();
    bool ShouldShowConveyorNoPowerIcon() const;
    bool ShouldShowZombieNoStorageIcon() const;
    // True with a count of 0 for an empty container, so its counter stays on show. On false the id
    // is empty and the count 0.
    bool TryGetFuelContainerStoredItem(std::string& itemId, int& count);
    std::string GetCachedFuelContainerItemId();
    // On false both arguments keep what they held before the call, unlike those of the fuel query
    // above.
    bool TryGetPowerSourceGearOutput(std::string& iconName, int& count) const;
    void Editor_Talk();

    // Visual bindings, animation and carried items (WgoVisualBindings.cpp)

    void InitVisualBindings();
    void DeInitVisualBindings();
    void TryBindAnimationComponent();
    void DoCheckDelayedAnimation();
    void ApplyZombieAnimationStateAfterWgoPartState();
    void UpdateDropPoint();
    void SetOverheadItem(Ref<Item> item, bool playSound);
    void RemoveOverheadItem();
    void SetInteractingItem(Ref<Item> item);
    void RemoveInteractingItem();
    void RestoreZombiePortableItemVisuals(const Ref<ZombieWgoData>& zombie);
    static Ref<Item> GetCarriedPortableItem(const Ref<ZombieWgoData>& zombie);
    bool IsFighterZombie() const;
    void HandleAnimationStateChanged(AnimationState state, bool playSound);
    Ref<AnimationComponentBase> BoundAnimationComponent() const { return animationComponent; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    REFLECTED(Wgo);
    // Each holds the helpers of one topic, in that topic's file.
    friend class WgoRecordBindings;
    friend class WgoWidgetList;
    friend class WgoZombieVisuals;
    friend class WgoDestruction;
    friend class WgoPartsDisplay;

    // Wgo.cpp
    void RegisterGDPointsOnSpawn();
    void RegisterInChunkerAfterSpawn(bool registerIfStatic, bool recheckVisibility);
    void PrepareRecordForLaterParts();
    void SetZoneWidgetsOnSpawn();
    void MarkWorkbenchExtensionInitIfFirstSpawn();
    void HandleInteractedStateChanged(bool isInteractable);
    void HandleCraftPreFinishHoldReleased();
    bool IsUnderPlayerInteraction() const;
    void TellHandlerTargetExit();

    // WgoRecordBindings.cpp: what the record's events call
    void HandlePositionChanged(Vector3 position);
    void HandleHiddenStateChanged(bool hidden);
    void HandleItemsAdded(const List<Ref<Item>>& items);
    void HandleRedrawRequest();

    // WgoNavigationPoints.cpp
    void RegisterGDPointsFromBakedData();
    Task<> TryRegisterWorkbenchExtensionDelayed(bool isParentWorkbench);
    void StartWorkbenchExtensionRegistration();

    // WgoInteractionHandlers.cpp
    void ReinitBalanceRelatedStuff();
    void SetUpReservoirFishingStock();

    // WgoVisibility.cpp
    void SetRootActive(bool active);
    void CancelPartsLoad();
    void DestroyParts();
    void HandleAdditionalWgoPartAdd(Ref<WgoPartData> partData);
    Task<> AddAdditionalWgoPart(Ref<WgoPartData> partData);
    void HandleAdditionalWgoPartRemove(Ref<WgoPartData> partData);
    // Only lowers the flag; the stored bounds keep their old values until they are calculated
    // again.
    void MarkBoundsStale() { boundsCalculated = false; }

    // WgoBuilding.cpp
    void DetachConveyorIfAny();
    void ToggleDestroyCraft(const BuildingDef& remove);

    // WgoCombat.cpp
    void HandleToolTickApply(bool isFirstHit);
    void HandleOccuredDeath();
    Ref<AttackComponent> FindAttackComponent();
    void UnsubscribeZombieEquipment();

    // WgoBubbles.cpp
    void HandleFirstDamageDealt();
    void HandleCraftStatusChange(CraftComponentStatus status);
    void HandleCrowNestItemsChanged(const List<Ref<Item>>& items);
    void HandleFuelItemsChanged(const List<Ref<Item>>& items);
    void SubscribeQuestFinishIndicator();
    void UnsubscribeQuestFinishIndicator();
    void HandleQuestInputsChanged();
    void HandleQuestItemsChanged(const List<Ref<Item>>& items);
    void HandleNewDayStarted(int day);

    // WgoVisualBindings.cpp
    void HandleAnimationTriggerSet(std::string trigger);
    void HandleAnimationStateSet(AnimationState state);
    void HandleAnimationLayerSet(int layer, float weight);
    Routine CheckDelayedAnimationNextFrame();
    void HandleZombieMovementStarted(float speed);
    void HandleZombieMovementStopped();

    // Exposed through reflection, so it can be edited; Editor_Talk uses the default text when this
    // is blank.
    std::string editorTalkText{DefaultTalkText};
    Ref<WgoData> data;
    List<Ref<WgoPart>> additionalWgoParts;
    // Weak, like the other links to components: those belong to scene objects that may be
    // destroyed while the view lives on.
    Weak<DropPoint> dropPoint;
    Weak<InteractingItemPoint> interactionItemPoint;
    ChunkBoundsPair bounds;
    // The bounds above may be relied on only while this is true.
    bool boundsCalculated = false;
    // Decides whether redraw requests are passed on. A view out of sight ignores quest changes
    // too, and catches up when it is next drawn.
    bool isVisible = false;
    // Raised in Spawn once the bindings, zone widgets and bounds are set up, but before the chunk
    // step, which can therefore rely on it.
    bool spawnCompleted = false;
    Vector3 initialBoundsPosition;
    bool registeredInChunker = false;
    Ref<StartReses> startReses;                  // not used by the view
    Direction startDirection = Direction::Down;  // not used by the view
    Weak<WgoMovementAdjustComponent> wgoMovementAdjustComponent;
    // DeInit does its work only while this is true and lowers it first, which is what makes
    // repeated calls harmless.
    bool hasData = false;
    // Raised at the start of a despawn, even one that then waits for a craft. From then on the
    // display handler refuses to show the bubble.
    bool isDespawning = false;
    bool hasCustomDestroyMoment = false;
    bool isPlayingDestroyAnim = false;
    Weak<AnimationComponentBase> animationComponent;
    Weak<WgoPartPersistentAnimationTriggers> persistentAnimationTriggers;
    // DeInit undoes the visual bindings only if this is set, so it must not be lowered ahead of
    // them.
    bool wgoPartsLoaded = false;
    bool wgoPartsLoading = false;
    bool visualBindingsInitialized = false;
    bool animationBindingsBound = false;
    bool pendingApplyDefaultState = false;
    // Set in the spawn that first shows the record, and left alone when the record gets a later
    // view.
    bool needsWorkbenchExtensionInit = false;
    bool isLiftedForMove = false;
    // This and the next flag remember work put off while a craft holds its finish.
    // HandleCraftPreFinishHoldReleased consumes them, the despawn first.
    bool pendingRefreshAfterCraftHintCompletion = false;
    bool pendingDespawnAfterCraftHintCompletion = false;
    ChunkVisibilityState chunkVisibilityState = ChunkVisibilityState::OutOfRange;
    // Made when the zone is set and not at each draw. The same widget objects go into each list
    // while the player is in the zone, which lets HideWorldZoneWidgets name them to the bubble
    // manager.
    List<Ref<MireWidgetDataBase>> worldZoneWidgetsData;
    // May be null, and is replaced when the record's interactable state changes, so a copy should
    // not be kept across that event.
    Ref<IWGOInteractionHandler> interactionHandler;
    bool isOverheadActive = false;
    Weak<UIInteractingItem> interactingItem;
    bool refreshVisualsInProgress = false;
    bool suppressAnimationChunkFlag = false;
    bool crowNestInventorySubscribed = false;
    Ref<WgoPart> mainWgoPart;
    Weak<RiverBodyReceiver> riverBodyReceiver;
    bool updatePosByData = true;
    // Also chooses the health bar: an active combatant gets the simple one, coloured by team, and
    // others the full one.
    bool isActiveCombatant = false;
    int attackPriority = 0;
    bool destroyedWithScene = false;  // not despawned: the view goes because its scene does
    Weak<ZombieWgoData> equipmentSource;
    // The state that one topic's file alone reads, each in a header of its own.
    std::unique_ptr<WgoBubbleState> bubbleState;
    std::unique_ptr<WgoCombatState> combatState;
    std::unique_ptr<WgoColliderLayers> colliderLayers;
};

}  // namespace hollowmere
