/*
 * Builds the scene view of a record, ties it to the record and to chunk streaming, and takes it
 * down again. Spawn fills a new scene object in a fixed order, then either leaves its visibility
 * to the chunk manager or shows it directly. A despawn may have to wait while a craft holds its
 * finish, and resumes when that hold is released. Both a despawn and the engine's OnDestroy lead
 * to DeInit, where the hasData flag keeps the teardown from running twice. The rest passes
 * requests on to the record, swaps the interaction handler and picks dock points for workers.
 */
#include "game/world/objects/Wgo.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDeath.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"
#include "game/world/objects/WgoBubbleState.h"
#include "game/world/objects/WgoColliderLayers.h"
#include "game/world/objects/WgoCombatState.h"
#include "game/world/objects/WgoMovementAdjustComponent.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WgoRecordBindings.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(Wgo, Behaviour) {
    FIELD(editorTalkText);
    METHOD(Editor_Talk);
    METHOD(TestRegisterWorkbenchExtension);
}

// The three state objects exist from construction on, which is why the bubble code reads
// bubbleState without a null check.
Wgo::Wgo()
    : bubbleState(std::make_unique<WgoBubbleState>()),
      combatState(std::make_unique<WgoCombatState>()),
      colliderLayers(std::make_unique<WgoColliderLayers>()) {}

Wgo::~Wgo() = default;

Ref<Wgo> Wgo::Spawn(const Ref<WgoData>& wgoData, const Ref<Transform>& parentTransform,
                    bool registerInChunkManagerIfStatic, bool ignoreChunkRegistration, bool applyDefaultWgoPartState,
                    bool recheckVisibilityOnSpawn) {
    const Ref<SceneObject> object = New<SceneObject>("");
    const Ref<Wgo> view = object->AddComponent<Wgo>();
    // The record must be in place before the steps below, since the navigation points, the
    // extension mark and the zone widgets all read it through the view.
    view->data = wgoData;
    view->wgoMovementAdjustComponent = object->AddComponent<WgoMovementAdjustComponent>();
    view->pendingApplyDefaultState = applyDefaultWgoPartState;

    const Ref<Transform> transform = view->GetTransform();
    transform->SetParent(parentTransform);
    transform->SetPosition(wgoData->Position());
    transform->SetLocalScale(wgoData->Scale());

    WgoRecordBindings(*view).InitDataBindings();
    // A temporary object skips both steps, so neither of the one-time flags kept on its record is
    // touched.
    if (!wgoData->isTempObject) {
        view->RegisterGDPointsOnSpawn();
        view->MarkWorkbenchExtensionInitIfFirstSpawn();
    }
    view->SetZoneWidgetsOnSpawn();
    view->PrecomputeSerializedBounds();

    // Switched off before the chunk step, so whatever that step decides about visibility starts
    // from a hidden object.
    object->SetActive(false);
    view->spawnCompleted = true;

    if (!ignoreChunkRegistration)
        view->RegisterInChunkerAfterSpawn(registerInChunkManagerIfStatic, recheckVisibilityOnSpawn);
    // Showing its parts may have made the record's movement part before the scene could tell the record of this view.
    view->BindMovementComponentMadeLater();
    OnWgoSpawn(view);
    return view;
}

// A view that waits for the camera to tell it whether it is in sight loads its parts only then, and never while it is
// out of sight, but its record learns at once from the template what the parts would tell it as they load: the states
// it can take and, if it has none, the one it shows first. So it takes its looks as a record in sight does, and a save
// holds the same whatever the camera has seen.
void Wgo::PrepareRecordForLaterParts() {
    const std::string key = WgoPartPool::GetAddressableKey(GetMainWgoPartAssetId());
    // An empty key is not looked up in the pool, and without a template the record stays as it is.
    const Ref<WgoPart> partTemplate = key.empty() ? nullptr : WgoPartPool::Instance()->TemplatePart(key);
    if (partTemplate) partTemplate->PrepareRecordOfCopy(data->MainWgoPartData());
}

// The flag lives on the record and not on the view, so a second view of the same record does not
// register the points again; it only lets garden bed navigation rebuild.
void Wgo::RegisterGDPointsOnSpawn() {
    if (data->gdPointsRegistered) {
        GardenBedNavigation::TryRebuildOnViewRespawn(data);
        return;
    }
    data->gdPointsRegistered = true;
    RegisterGDPointsFromBakedData();
}

// Here too the flag is the record's: only its first spawn can mark the view for extension set-up.
// The mark is given either when the id leads to extension logic that some workbench uses, or when
// the id itself is that of an extension.
void Wgo::MarkWorkbenchExtensionInitIfFirstSpawn() {
    if (data->wasSpawnedAtLeastOnce) return;
    data->wasSpawnedAtLeastOnce = true;

    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<WGODef> logic = balance->GetWorkbenchExtensionLogicDef(data->id);
    needsWorkbenchExtensionInit =
        (logic && balance->workbenchesWhichUseExtensions.Contains(logic)) || balance->IsWorkbenchExtensionId(data->id);
}

void Wgo::SetZoneWidgetsOnSpawn() {
    const Ref<WorldZoneData> zone = data->GetWorldZoneData();
    if (!zone) return;
    const Ref<WorldZoneDef> zoneDefinition = zone->Definition();
    // An exception caught here costs the view its zone widgets but not its spawn: it is logged
    // with the object and zone ids, and Spawn goes on.
    try {
        // In a zone with custom quality zones, being inside the zone is not enough; the position
        // must lie in one of those custom zones.
        const bool hasCustomQualityZones = zoneDefinition->hasCustomQualityZones;
        if (!hasCustomQualityZones || zone->ContainsCustomQualityZonePrecisely(data->Position()))
            SetWorldZoneWidgets(zone);
    } catch (const std::exception& exception) {
        Log::Error("wgo spawn:[{0}] wz:[{1}] wzData.Definition:[{2}] exception:{3}", data->id, zone->id,
                   !zoneDefinition, exception.what());
    }
}

// registerIfStatic matters only for a record that is not movable or has no definition. A movable
// one is registered even when the flag is false.
void Wgo::RegisterInChunkerAfterSpawn(bool registerIfStatic, bool recheckVisibility) {
    const Ref<WGODef> definition = data->Definition();
    if (!registerIfStatic && !(definition && definition->isMovable)) return;

    TryRegisterInChunkManager();
    // With a recheck the answer comes from the chunk manager, so the record is prepared first.
    // Without one the view counts as visible at once, and its parts may not be loaded
    // asynchronously.
    if (recheckVisibility) {
        PrepareRecordForLaterParts();
        ChunkManager::Instance()->RequestVisibilityRecheck(Ref<IChunkableObject>(this));
    } else {
        UpdateChunkVisibility(true, false);
    }
}

// Simple accessors

std::string Wgo::WGOId() const { return data ? data->id : std::string(); }

std::string Wgo::CustomTag() const { return data ? data->CustomTag() : std::string(); }

// Unlike the getters, the setters do not check for a record, so the caller must know that there is
// one.
void Wgo::SetCustomTag(std::string value) { data->SetCustomTag(std::move(value)); }

bool Wgo::IsHidden() const { return data && data->IsHidden(); }

void Wgo::SetIsHidden(bool value) { data->SetIsHidden(value); }

// Operations on the record

void Wgo::RemoveWithData() { MainGame::GetWorldData()->RemoveWgoDataFromGameScene(data->UniqueId()); }

// The drops are made while the container still holds the items; then it is cleared and its watcher
// told. By the time WgoDeath runs, the inventory is already empty. Without a container only the
// death itself happens.
void Wgo::ForceDeath() {
    if (const Ref<Item> container = data->GetInventory()->Data()) {
        DropItemsFromInventory();
        container->GetInventory().Clear();
        data->GetInventory()->NotifyWatcher();
    }
    WgoDeath::ForceDeath(*data);
}

void Wgo::DropItemsFromInventory() {
    const Ref<Item> container = data->GetInventory()->Data();
    if (!container) return;
    // Walks a snapshot, so a drop that changes the inventory does not disturb the loop. Clearing
    // the container is left to ForceDeath.
    for (const Ref<Item>& item : container->GetInventory().Snapshot()) data->MakeDrop(item);
}

void Wgo::FireEvent(std::string eventName) { data->FireEvent(std::move(eventName)); }

void Wgo::RuntimeDirection(Direction direction) {
    if (data) data->direction->SetValue(DirectionExtensions::ConvertToVector2XZ(direction));
}

// Despawn and destruction

bool Wgo::IsUnderPlayerInteraction() const {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Without a player or his interaction component the answer is no, so callers need no check of
    // their own.
    if (!player || !player->GetPlayerInteractionComponent()) return false;
    return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == Ref<Wgo>(this);
}

// A view already released by DeInit never asks for a delay, nor does a record whose craft
// component has not been made.
bool Wgo::ShouldDelayForCraftHintCompletion() const {
    if (!hasData) return false;
    const Ref<CraftComponent> craft = data->CraftComponentIfMade();
    return craft && craft->IsPreFinishHeld();
}

// This can run twice for one view: a held craft finish makes it return early, and
// HandleCraftPreFinishHoldReleased calls it again later.
void Wgo::DespawnAfterDataWasRemoved() {
    // Raised before anything else, because Display refuses a despawning view: no redraw can bring
    // the bubble back during the wait. OnDestroy also reads it to tell a despawn from the end of
    // the scene.
    isDespawning = true;
    if (IsUnderPlayerInteraction()) TellHandlerTargetExit();
    worldZoneWidgetsData.Clear();

    if (ShouldDelayForCraftHintCompletion()) {
        // Until the hold is released the view stays bound to its record and keeps its parts; only
        // the bubble goes now.
        pendingDespawnAfterCraftHintCompletion = true;
        WgoBubbleDisplayHandler::Hide(this);
        return;
    }
    DeInit();
    // With a custom destroy moment the view is released from its record, but its scene object is
    // left standing and no destroy event is raised here.
    if (hasCustomDestroyMoment) return;

    OnWgoDestroy(this);
    Destroy(GetSceneObject());
}

// Each flag is lowered before its action, so the despawn can raise its own again if the craft is
// still held. The despawn is looked at first; a refresh waiting beside it is not run.
void Wgo::HandleCraftPreFinishHoldReleased() {
    if (std::exchange(pendingDespawnAfterCraftHintCompletion, false)) {
        DespawnAfterDataWasRemoved();
    } else if (std::exchange(pendingRefreshAfterCraftHintCompletion, false)) {
        RefreshVisuals(false);
    }
}

void Wgo::DeInit() {
    if (!hasData) return;
    // Lowered first, so a second call, such as the one from OnDestroy after a despawn, returns at
    // once.
    hasData = false;

    RemoveInteractingItem();
    RemoveOverheadItem();
    TryUnregisterInChunkManager();
    data->DeInit();
    WgoBubbleDisplayHandler::Hide(this);
    DetachConveyorIfAny();
    // The visual bindings are undone while the parts they refer to still exist, so this has to
    // come before DestroyParts.
    if (wgoPartsLoaded) {
        DeInitVisualBindings();
        wgoPartsLoaded = false;
    }
    // A load under way is cancelled before the parts are destroyed, so that it does not deliver
    // new ones to a released view.
    CancelPartsLoad();
    DestroyParts();
    WgoRecordBindings(*this).UnsubscribeDataBindings();
}

void Wgo::OnDestroy() {
    // A view destroyed in the middle of its destroy animation still gets its record's custom death
    // moment, triggered before DeInit releases the record.
    if (isPlayingDestroyAnim && data && data->HasCustomDeathMoment()) data->TriggerCustomDeathMoment();
    TryUnregisterInChunkManager();
    // Set before DeInit, so that the teardown steps can already read it.
    destroyedWithScene = !isDespawning;
    DeInit();
}

void Wgo::OnEnable() { DoCheckDelayedAnimation(); }

// Interaction handlers

void Wgo::TellHandlerTargetExit() {
    if (const Ref<IInteractionHandler> handler = As<IInteractionHandler>(interactionHandler))
        handler->OnInteractionTargetExit();
}

// The old handler must hear the exit before it is replaced, and the new one hears the entry after.
// If the object stops being interactable under the player's hand, the order is exit, swap and no
// entry; if it becomes interactable there, it is swap and entry.
void Wgo::HandleInteractedStateChanged(bool isInteractable) {
    const bool underInteraction = IsUnderPlayerInteraction();
    if (underInteraction && !isInteractable) TellHandlerTargetExit();
    interactionHandler = GetNewInteractionHandler();
    if (underInteraction && isInteractable && interactionHandler)
        interactionHandler->OnInteractionTargetEnter(MainGame::GetPlayerController());
    DrawWidgets();
}

// Dock points

const List<Weak<DockPoint>>* Wgo::DockPoints() const { return mainWgoPart ? &mainWgoPart->DockPoints() : nullptr; }

Ref<DockPointData> Wgo::GetDockPointData(const Ref<DockPoint>& dockPoint) const {
    return mainWgoPart ? mainWgoPart->GetDockPointData(dockPoint) : nullptr;
}

namespace {

// A point held weakly may be gone, and one under an inactive parent is out of use; both are
// refused here.
bool IsUsableForWorker(const Ref<DockPoint>& point) {
    return point && point->GetSceneObject()->IsActiveInHierarchy() && !point->dontUseForWorkerPlacement;
}

// The nearest of the points that pass, where a later one wins only when strictly nearer.
Ref<DockPoint> NearestOf(const List<Weak<DockPoint>>& points, Vector3 from, bool forZombie) {
    Ref<DockPoint> best;
    float bestDistance = 0;
    for (const Weak<DockPoint>& point : points) {
        if (!IsUsableForWorker(point) || point->isForZombie != forZombie) continue;
        const float distance = Vector3::Distance(point->GetTransform()->Position(), from);
        if (best && distance >= bestDistance) continue;
        best = point;
        bestDistance = distance;
    }
    return best;
}

}  // namespace

// Zombie points take precedence in both modes: with findNearest, a usable zombie point 9 units
// away wins over an ordinary one 2 units away. Without it, list order decides instead of distance.
// The result is null when no point is usable.
Ref<DockPoint> Wgo::TryGetDockPointForWorker(bool findNearest, Vector3 searcherPosition) const {
    const List<Weak<DockPoint>>* points = DockPoints();
    if (points && points->IsEmpty()) return nullptr;
    if (!points) return nullptr;

    if (findNearest) {
        if (const Ref<DockPoint> forZombie = NearestOf(*points, searcherPosition, true)) return forZombie;
        return NearestOf(*points, searcherPosition, false);
    }
    const Weak<DockPoint> firstForZombie =
        points->Find([](const Weak<DockPoint>& point) { return IsUsableForWorker(point) && point->isForZombie; });
    if (firstForZombie) return firstForZombie;
    // No usable zombie point exists if this line is reached, so the first usable point is an
    // ordinary one.
    return points->Find([](const Weak<DockPoint>& point) { return IsUsableForWorker(point); });
}

}  // namespace hollowmere
