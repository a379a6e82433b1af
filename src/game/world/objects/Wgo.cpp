#include "game/world/objects/Wgo.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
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
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"
#include "game/world/objects/WgoMovementAdjustComponent.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// The sound of items put into a record of this id, if it has one.
std::string_view ItemDropSoundOf(std::string_view recordId) {
    if (recordId == "wood_container") return "oh_wood_container_drop";
    if (recordId == "grave_empty") return "oh_corpse_grave_drop";
    return {};
}

}  // namespace

REFLECT(Wgo, Behaviour) {
    FIELD(editorTalkText);
    METHOD(Editor_Talk);
    METHOD(TestRegisterWorkbenchExtension);
}

Wgo::Wgo() = default;

Ref<Wgo> Wgo::Spawn(const Ref<WgoData>& wgoData, const Ref<Transform>& parentTransform,
                    bool registerInChunkManagerIfStatic, bool ignoreChunkRegistration, bool applyDefaultWgoPartState,
                    bool recheckVisibilityOnSpawn) {
    const Ref<SceneObject> object = New<SceneObject>("");
    const Ref<Wgo> view = object->AddComponent<Wgo>();
    view->data = wgoData;
    view->wgoMovementAdjustComponent = object->AddComponent<WgoMovementAdjustComponent>();
    view->pendingApplyDefaultState = applyDefaultWgoPartState;

    const Ref<Transform> transform = view->GetTransform();
    transform->SetParent(parentTransform);
    transform->SetPosition(wgoData->Position());
    transform->SetLocalScale(wgoData->Scale());

    view->InitDataBindings();
    if (!wgoData->isTempObject) {
        view->RegisterGDPointsOnSpawn();
        view->MarkWorkbenchExtensionInitIfFirstSpawn();
    }
    view->SetZoneWidgetsOnSpawn();
    view->PrecomputeSerializedBounds();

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
    const Ref<WgoPart> partTemplate = key.empty() ? nullptr : WgoPartPool::Instance()->TemplatePart(key);
    if (partTemplate) partTemplate->PrepareRecordOfCopy(data->MainWgoPartData());
}

void Wgo::RegisterGDPointsOnSpawn() {
    if (data->gdPointsRegistered) {
        GardenBedNavigation::TryRebuildOnViewRespawn(data);
        return;
    }
    data->gdPointsRegistered = true;
    RegisterGDPointsFromBakedData();
}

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
    try {
        const bool hasCustomQualityZones = zoneDefinition->hasCustomQualityZones;
        if (!hasCustomQualityZones || zone->ContainsCustomQualityZonePrecisely(data->Position()))
            SetWorldZoneWidgets(zone);
    } catch (const std::exception& exception) {
        Log::Error("wgo spawn:[{0}] wz:[{1}] wzData.Definition:[{2}] exception:{3}", data->id, zone->id,
                   !zoneDefinition, exception.what());
    }
}

void Wgo::RegisterInChunkerAfterSpawn(bool registerIfStatic, bool recheckVisibility) {
    const Ref<WGODef> definition = data->Definition();
    if (!registerIfStatic && !(definition && definition->isMovable)) return;

    TryRegisterInChunkManager();
    if (recheckVisibility) {
        PrepareRecordForLaterParts();
        ChunkManager::Instance()->RequestVisibilityRecheck(Ref<IChunkableObject>(this));
    } else {
        UpdateChunkVisibility(true, false);
    }
}

// Data bindings

void Wgo::InitDataBindings() {
    hasData = true;
    SetIgnoreMultiFlag({});

    // Copies of a callback share its body, so the events that only ask for the widgets again share one.
    const Callback<> redraw{this, Method<&Wgo::HandleRedrawRequest>};
    data->OnPositionChanged.Add(this, Method<&Wgo::HandlePositionChanged>);
    if (const Ref<HPComponent> hp = data->HpComponent()) {
        hp->OnFirstDamageDealt.Add(this, Method<&Wgo::HandleFirstDamageDealt>);
        hp->OnFullHpRestored.Add(redraw);
    }
    SubscribeCraftComponent();
    data->OnWorkerChanged.Add(redraw);
    data->OnAttachedWorkbenchExtensionChanged.Add(redraw);
    data->OnAdditionalWgoPartAdd.Add(this, Method<&Wgo::HandleAdditionalWgoPartAdd>);
    data->OnAdditionalWgoPartRemove.Add(this, Method<&Wgo::HandleAdditionalWgoPartRemove>);
    data->OnInteractionEventChanged.Add(redraw);
    data->OnInteractableStateChanged.Add(this, Method<&Wgo::HandleInteractedStateChanged>);
    data->OnHiddenStateChanged.Add(this, Method<&Wgo::HandleHiddenStateChanged>);
    if (wgoMovementAdjustComponent) wgoMovementAdjustComponent->Init(data);
    data->OnToolTickApply.Add(this, Method<&Wgo::HandleToolTickApply>);
    data->OnOccuredDeath.Add(this, Method<&Wgo::HandleOccuredDeath>);
    SubscribeInventory();
    SubscribeQuestFinishIndicator();
    SubscribeZombieRecord(redraw);
}

// A record that has not made its craft part yet tells the view when it does.
void Wgo::SubscribeCraftComponent() {
    const Ref<CraftComponent> craft = data->CraftComponentIfMade();
    if (!craft) return;
    craft->OnStatusChanged.Add(this, Method<&Wgo::HandleCraftStatusChange>);
    craft->OnPreFinishHoldReleased.Add(this, Method<&Wgo::HandleCraftPreFinishHoldReleased>);
}

void Wgo::BindCraftComponentMadeLater() {
    if (hasData) SubscribeCraftComponent();
}

void Wgo::BindMovementComponentMadeLater() {
    if (hasData && wgoMovementAdjustComponent) wgoMovementAdjustComponent->HandleMovementComponentMade();
}

void Wgo::SubscribeInventory() {
    const Ref<Inventory> inventory = data->GetInventory();
    if (!inventory) return;
    // A record keeps its id while it has a view: one that changes it is taken out of the scene and gets a new view.
    if (!ItemDropSoundOf(data->id).empty()) inventory->OnItemsAdd.Add(this, Method<&Wgo::HandleItemsAdded>);

    const Ref<WGODef> definition = data->Definition();
    if (definition && definition->interactionType == WGODef::InteractionType::CrowNest &&
        !crowNestInventorySubscribed) {
        inventory->OnItemsAdd.Add(this, Method<&Wgo::HandleCrowNestItemsChanged>);
        inventory->OnItemsRemove.Add(this, Method<&Wgo::HandleCrowNestItemsChanged>);
        crowNestInventorySubscribed = true;
    }
    if (definition && definition->isFuelContainer) {
        inventory->OnItemsAdd.Add(this, Method<&Wgo::HandleFuelItemsChanged>);
        inventory->OnItemsRemove.Add(this, Method<&Wgo::HandleFuelItemsChanged>);
    }
}

void Wgo::SubscribeZombieRecord(const Callback<>& redraw) {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (!zombie) return;
    zombie->OnAnimationStateChanged.Add(this, Method<&Wgo::HandleAnimationStateChanged>);
    zombie->CrafterOnOrderAddedEvent.Add(redraw);
    zombie->CrafterOnOrderRemovedEvent.Add(redraw);
    zombie->OnSetOverheadItem.Add(this, Method<&Wgo::SetOverheadItem>);
    zombie->OnRemoveOverheadItem.Add(this, Method<&Wgo::RemoveOverheadItem>);
}

void Wgo::UnsubscribeDataBindings() {
    data->OnPositionChanged.Remove(this, Method<&Wgo::HandlePositionChanged>);
    if (const Ref<HPComponent> hp = data->HpComponent()) {
        hp->OnFirstDamageDealt.Remove(this, Method<&Wgo::HandleFirstDamageDealt>);
        hp->OnFullHpRestored.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    }
    if (const Ref<CraftComponent> craft = data->CraftComponentIfMade()) {
        craft->OnStatusChanged.Remove(this, Method<&Wgo::HandleCraftStatusChange>);
        craft->OnPreFinishHoldReleased.Remove(this, Method<&Wgo::HandleCraftPreFinishHoldReleased>);
    }
    data->OnWorkerChanged.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    data->OnAttachedWorkbenchExtensionChanged.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    data->OnAdditionalWgoPartAdd.Remove(this, Method<&Wgo::HandleAdditionalWgoPartAdd>);
    data->OnAdditionalWgoPartRemove.Remove(this, Method<&Wgo::HandleAdditionalWgoPartRemove>);
    data->OnInteractionEventChanged.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    data->OnInteractableStateChanged.Remove(this, Method<&Wgo::HandleInteractedStateChanged>);
    data->OnHiddenStateChanged.Remove(this, Method<&Wgo::HandleHiddenStateChanged>);
    data->OnToolTickApply.Remove(this, Method<&Wgo::HandleToolTickApply>);
    data->OnOccuredDeath.Remove(this, Method<&Wgo::HandleOccuredDeath>);
    UnsubscribeInventory();
    UnsubscribeQuestFinishIndicator();
    UnsubscribeZombieRecord();
    UnsubscribeZombieEquipment();
}

void Wgo::UnsubscribeInventory() {
    const Ref<Inventory> inventory = data->GetInventory();
    if (!inventory) return;
    inventory->OnItemsAdd.Remove(this, Method<&Wgo::HandleItemsAdded>);
    inventory->OnItemsAdd.Remove(this, Method<&Wgo::HandleCrowNestItemsChanged>);
    inventory->OnItemsRemove.Remove(this, Method<&Wgo::HandleCrowNestItemsChanged>);
    crowNestInventorySubscribed = false;
    inventory->OnItemsAdd.Remove(this, Method<&Wgo::HandleFuelItemsChanged>);
    inventory->OnItemsRemove.Remove(this, Method<&Wgo::HandleFuelItemsChanged>);
}

void Wgo::UnsubscribeZombieRecord() {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (!zombie) return;
    zombie->OnAnimationStateChanged.Remove(this, Method<&Wgo::HandleAnimationStateChanged>);
    zombie->CrafterOnOrderAddedEvent.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    zombie->CrafterOnOrderRemovedEvent.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    zombie->OnSetOverheadItem.Remove(this, Method<&Wgo::SetOverheadItem>);
    zombie->OnRemoveOverheadItem.Remove(this, Method<&Wgo::RemoveOverheadItem>);
}

void Wgo::HandlePositionChanged(Vector3 position) {
    if (updatePosByData) GetTransform()->SetPosition(position);
}

void Wgo::HandleRedrawRequest() { DrawWidgets(); }

void Wgo::HandleHiddenStateChanged(bool) { RefreshVisuals(false); }

void Wgo::HandleItemsAdded(const List<Ref<Item>>&) {
    const std::string_view sound = ItemDropSoundOf(data->id);
    if (!sound.empty()) MireAudio::PlayAtGameObject(sound, GetTransform());
}

// Simple accessors

std::string Wgo::WGOId() const { return data ? data->id : std::string(); }

void Wgo::SetWGOId(std::string value) { data->SetId(std::move(value)); }

std::string Wgo::CustomTag() const { return data ? data->CustomTag() : std::string(); }

void Wgo::SetCustomTag(std::string value) { data->SetCustomTag(std::move(value)); }

bool Wgo::IsHidden() const { return data && data->IsHidden(); }

void Wgo::SetIsHidden(bool value) { data->SetIsHidden(value); }

// Operations on the record

void Wgo::RemoveWithData() { MainGame::GetWorldData()->RemoveWgoDataFromGameScene(data->UniqueId()); }

void Wgo::ForceDeath() {
    if (const Ref<Item> container = data->GetInventory()->Data()) {
        DropItemsFromInventory();
        container->GetInventory().Clear();
        data->GetInventory()->NotifyWatcher();
    }
    data->ForceDeath();
}

void Wgo::DropItemsFromInventory() {
    const Ref<Item> container = data->GetInventory()->Data();
    if (!container) return;
    for (const Ref<Item>& item : container->GetInventory().Snapshot()) data->MakeDrop(item);
}

void Wgo::FireEvent(std::string eventName) { data->FireEvent(std::move(eventName)); }

void Wgo::RuntimeDirection(Direction direction) {
    if (data) data->direction->SetValue(DirectionExtensions::ConvertToVector2XZ(direction));
}

// Despawn and destruction

bool Wgo::IsUnderPlayerInteraction() const {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player || !player->GetPlayerInteractionComponent()) return false;
    return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == Ref<Wgo>(this);
}

bool Wgo::ShouldDelayForCraftHintCompletion() const {
    if (!hasData) return false;
    const Ref<CraftComponent> craft = data->CraftComponentIfMade();
    return craft && craft->IsPreFinishHeld();
}

void Wgo::DespawnAfterDataWasRemoved() {
    isDespawning = true;
    if (IsUnderPlayerInteraction()) TellHandlerTargetExit();
    worldZoneWidgetsData.Clear();

    if (ShouldDelayForCraftHintCompletion()) {
        pendingDespawnAfterCraftHintCompletion = true;
        WgoBubbleDisplayHandler::Hide(this);
        return;
    }
    DeInit();
    if (hasCustomDestroyMoment) return;

    OnWgoDestroy(this);
    Destroy(GetSceneObject());
}

void Wgo::HandleCraftPreFinishHoldReleased() {
    if (std::exchange(pendingDespawnAfterCraftHintCompletion, false)) {
        DespawnAfterDataWasRemoved();
    } else if (std::exchange(pendingRefreshAfterCraftHintCompletion, false)) {
        RefreshVisuals(false);
    }
}

void Wgo::DeInit() {
    if (!hasData) return;
    hasData = false;

    RemoveInteractingItem();
    RemoveOverheadItem();
    TryUnregisterInChunkManager();
    data->DeInit();
    WgoBubbleDisplayHandler::Hide(this);
    DetachConveyorIfAny();
    if (wgoPartsLoaded) {
        DeInitVisualBindings();
        wgoPartsLoaded = false;
    }
    CancelPartsLoad();
    DestroyParts();
    UnsubscribeDataBindings();
}

void Wgo::OnDestroy() {
    if (isPlayingDestroyAnim && data && data->HasCustomDeathMoment()) data->TriggerCustomDeathMoment();
    TryUnregisterInChunkManager();
    destroyedWithScene = !isDespawning;
    DeInit();
}

void Wgo::OnEnable() { DoCheckDelayedAnimation(); }

// Interaction handlers

void Wgo::TellHandlerTargetExit() {
    if (const Ref<IInteractionHandler> handler = As<IInteractionHandler>(interactionHandler))
        handler->OnInteractionTargetExit();
}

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
    return points->Find([](const Weak<DockPoint>& point) { return IsUsableForWorker(point); });
}

}  // namespace hollowmere
