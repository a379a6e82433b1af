/*
 * Runs the building-mode actions on a placed object: deciding whether it may be moved or removed,
 * removing it, lifting and relocating it, tinting and turning it, and finding the zone that a
 * build desk serves. The view reads its state from the record in data, while the place and remove
 * definitions looked up by the record's id choose the path. Removal either happens at once, with
 * drops and the record taken out, or switches a destroy craft on and off whose output is fixed
 * when it is queued. A relocation must take the view out of the chunk manager before its bounds
 * change and put it back afterwards. Conveyor pieces need their links cut while their colliders
 * can still be queried.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildConnector.h"
#include "game/building/BuildController.h"
#include "game/building/BuildMoveHelper.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorAnimator.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/items/drops/DropSystem.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerController.h"
#include "game/saves/GameSave.h"
#include "game/ui/hud/bubbles/UICraftHintWidgetData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"
#include "game/world/objects/WgoColliderLayers.h"
#include "game/world/objects/WgoExtensions.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

// The view's side of building mode: moving, removing, tinting, turning and the zones that a build desk serves.

namespace hollowmere {
namespace {

using Mode = BuildingDef::BuildingMode;

// These three are names of numeric values kept on the record; a value above zero switches the lock
// on.
constexpr std::string_view CONVEYOR_NOT_REMOVABLE = "conveyor_build_is_not_removable";
constexpr std::string_view LOCK_REMOVAL = "lock_building_removal";
constexpr std::string_view LOCK_MOVE = "lock_building_move";
// Upper bound of one refunded fuel stack, applied in FuelRefund.
constexpr int MAX_REFUND_STACK = 999;
// Caps how many connector colliders one overlap query takes in, per build-area box rather than per
// piece.
constexpr int CONNECTOR_QUERY_LIMIT = 20;
// Measured from the centre, so the query box is 0.4 high in total, whatever the height of the
// body.
constexpr float CONNECTOR_QUERY_HALF_HEIGHT = 0.2f;

Ref<BuildingDef> PlaceDefinitionOf(const std::string& id) { return GameBalance::Me()->buildableWgos.GetOrDefault(id); }

Ref<BuildingDef> RemoveDefinitionOf(const std::string& id) { return GameBalance::Me()->removableWgos.GetOrDefault(id); }

// Yields null while no game save is loaded, so callers test the result before telling the base
// about a building.
Ref<MilitaryBaseData> MilitaryBase() {
    const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
    return save ? save->militaryBaseData : nullptr;
}

// Returns a copied list, so callers can go through it without holding on to the live inventory. A
// record with no inventory or no container gives an empty list.
List<Ref<Item>> ItemsOfContainer(const Ref<WgoData>& data) {
    const Ref<Item> container = data->GetInventory() ? data->GetInventory()->Data() : nullptr;
    return container ? container->GetInventory().Snapshot() : List<Ref<Item>>();
}

void DropAll(const Ref<WgoData>& data, const List<Ref<Item>>& items) {
    for (const Ref<Item>& item : items) data->MakeDrop(item);
}

// Hands back the whole placing cost, not a share of it. The counts are worked out against the
// record, so this has to run while the record still holds the state they depend on.
List<Ref<Item>> PlaceCostRefund(const BuildingDef& place, const Ref<WgoData>& data) {
    List<Ref<ItemCount>> counts;
    for (const Ref<NeedItemData>& need : place.needItems) counts.Add(New<ItemCount>(need->id, need->GetCount(data)));
    return OutputItems::MakeOutput(counts);
}

List<Ref<Item>> RemoveOutput(const BuildingDef& remove, const Ref<WgoData>& data) {
    if (!remove.outputItems) return {};
    return OutputItems::MakeOutput(remove.outputItems->MakePreOutput(data));
}

void RemoveRecord(const Ref<WgoData>& data) { NetworkedWorld::RemoveWgoDataFromGameScene(data, true); }

Ref<CraftDefBase> FirstFuelCraft(const CraftComponent& craft) {
    return craft.AvailableCrafts().Find([](const Ref<CraftDefBase>& each) { return each && each->isFuelCraft; });
}

// Colliders are told apart by identity while their layers are overridden.
int ColliderKey(const Ref<Collider>& collider) { return static_cast<int>(std::hash<const void*>()(collider.Get())); }

bool IsFuel(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    return definition && definition->isFuel;
}

// What a removal leaves behind, and where its worker goes

void SendWorkerToStore(const Ref<ZombieWgoData>& zombie) {
    const Ref<WgoData> attached = zombie->AttachedWgoData();
    if (zombie->zombieItem && attached) {
        MainGame::Instance()->dropSystem->DropItem(zombie->zombieItem, attached->WorldId(),
                                                   WgoDrops::GetDropPos(*attached, zombie->zombieItem));
    }
    zombie->UnAttachFromWgoData(false);
    MainGame::Instance()->GetGameSave()->zombieSystemData->PutZombieFromGameSceneToStore(zombie);
}

// Used when the place definition itself says to delete at once. A fighting place is only struck
// off the military base and gives nothing back; other modes drop the placing cost and the
// container's contents. The record goes last, because the drops are made through it.
bool RemoveInstantlyByPlaceDefinition(const Ref<WgoData>& data, const BuildingDef& place) {
    const Ref<MilitaryBaseData> base = MilitaryBase();
    if (place.buildingMode == Mode::FightingPlace) {
        if (base) base->RemoveFightBuilding(data);
    } else {
        if (place.buildingMode == Mode::FightBuilding && base) base->RemoveBaseBuilding(data);
        DropAll(data, PlaceCostRefund(place, data));
        DropAll(data, ItemsOfContainer(data));
    }
    RemoveRecord(data);
    return true;
}

// Here the place definition may be null and serves only to pick out the two military modes. A
// fight building leaves the base and then carries on to the normal drops, while a fighting place
// ends early with no drops and no worker handling.
bool RemoveInstantlyByRemoveDefinition(const Ref<WgoData>& data, const Ref<BuildingDef>& place,
                                       const BuildingDef& remove) {
    const Ref<MilitaryBaseData> base = MilitaryBase();
    if (place && place->buildingMode == Mode::FightBuilding && base) base->RemoveBaseBuilding(data);
    if (place && place->buildingMode == Mode::FightingPlace) {
        if (base) base->RemoveFightBuilding(data);
        RemoveRecord(data);
        return true;
    }
    DropAll(data, RemoveOutput(remove, data));
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data->Worker())) SendWorkerToStore(zombie);

    // The parameter is a reference to the caller's field, which DoBuildRemove passes straight from
    // the view. This local copy keeps the record alive for the two calls below.
    const Ref<WgoData> record = data;  // the view may go with the record
    RemoveRecord(record);
    DropAll(record, ItemsOfContainer(record));
    return true;
}

// Turns stored fuel back into the item that the fuel craft consumes. The craft's first need item
// gives the price and its first added item gives the fuel gained per run; if either is missing the
// refund is empty.
List<Ref<Item>> FuelRefund(const Ref<WgoData>& data, const CraftDefBase& fuelCraft, const List<Ref<Item>>& stored) {
    List<Ref<Item>> refund;
    const Ref<NeedItemData> need = fuelCraft.needItems.IsEmpty() ? nullptr : fuelCraft.needItems[0];
    const List<Ref<ItemCount>> added =
        fuelCraft.addItemsToWgoOnFinish ? fuelCraft.addItemsToWgoOnFinish->MakePreOutput(data) : List<Ref<ItemCount>>();
    if (!need || added.IsEmpty()) return refund;
    const int perUnit = added[0]->count;
    // Guards the division below against a zero or negative yield.
    if (perUnit <= 0) return refund;
    for (const Ref<Item>& item : stored) {
        if (!item || item->IsEmpty() || !IsFuel(item)) continue;
        // Whole runs only, as the division drops the remainder. With a need of 2 and 10 fuel per
        // run, a stack of 35 gives 35 / 10 = 3 runs and 6 items back. A stack of 5 gives 0 runs,
        // which the clamp lifts to 1 item.
        const int count = std::clamp(need->GetCount(data) * (item->Count() / perUnit), 1, MAX_REFUND_STACK);
        refund.Add(New<Item>(need->id, count));
    }
    return refund;
}

// Joins the remove definition's output with what the container holds. When a fuel craft is
// available, stored fuel is left out of the plain copy and goes through FuelRefund instead, so it
// isn't returned twice; without one, fuel is returned like any other item.
List<Ref<Item>> DestroyCraftOutput(const Ref<WgoData>& data, const BuildingDef& remove, const CraftComponent& craft) {
    List<Ref<Item>> output = RemoveOutput(remove, data);
    const Ref<CraftDefBase> fuelCraft = FirstFuelCraft(craft);
    const List<Ref<Item>> stored = ItemsOfContainer(data);
    for (const Ref<Item>& item : stored) {
        if (item && !item->IsEmpty() && !(fuelCraft && IsFuel(item))) output.Add(item);
    }
    if (fuelCraft) output.AddRange(FuelRefund(data, *fuelCraft, stored));
    return output;
}

// The pieces a conveyor piece holds fast

void RemoveHardConnectedWgos(const Ref<WgoData>& data) {
    const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(data);
    if (!conveyor) return;
    // Works on a copy of the ids, so a removal that alters the live list can't upset the loop.
    const List<SGuid> linked = conveyor->HardConnectedWGOs().Snapshot();
    for (int i = linked.Count() - 1; i >= 0; --i) MainGame::GetWorldData()->RemoveWgoDataFromGameScene(linked[i]);
}

}  // namespace

// May it move, may it go

bool Wgo::IsBuildMovable() const {
    if (!data || data->isTempObject || isDespawning || isLiftedForMove) return false;
    if (BuildMoveHelper::IsLifted(data->UniqueId())) return false;
    const Ref<CraftComponent> craft = data->CraftComponentIfMade();
    if (craft && craft->IsDestroyingCraftActive()) return false;
    if (BuildMoveHelper::IsCustomTagNotMovable(data->CustomTag()) || data->GetGameResInt(LOCK_MOVE) > 0) return false;
    if (GameBalance::Me()->IsWgoForceMovable(data->id)) return true;
    if (GameBalance::Me()->IsWgoMoveBlocked(data->id)) return false;
    // What can't be removed can't be moved either, so a removal lock or an occupied strict area
    // also stops a move.
    return IsBuildRemovable();
}

// Reads data without a null test, so the record must be set before the call. Either lock value
// refuses at once; after that the definitions decide.
bool Wgo::IsBuildRemovable() const {
    const Ref<BuildingDef> place = PlaceDefinitionOf(data->id);
    const Ref<BuildingDef> remove = RemoveDefinitionOf(data->id);
    if (data->GetGameResInt(CONVEYOR_NOT_REMOVABLE) > 0 || data->GetGameResInt(LOCK_REMOVAL) > 0) return false;
    // With no place definition there is no build area to check, and a remove definition alone is
    // enough.
    if (!place) return static_cast<bool>(remove);

    Rect area;
    // The area is searched only when the remove definition asks for the strict kind, the place
    // definition names a custom area and a matching collider is found. If one of these fails,
    // occupants are not looked at.
    const bool strictArea = remove && remove->chooseCustomBuildAreaType == BuildingDef::BuildAreaChoosingType::Strict &&
                            !place->customBuildAreaId.empty() && TryGetCustomBuildAreaRect(area);
    if (strictArea) {
        Ref<WorldZoneData> zone = data->GetWorldZoneData();
        // The record's own zone comes first, and the build controller's active zone stands in when
        // it has none. With neither, the occupant test is skipped.
        if (!zone) zone = BuildController::ActiveWorldZoneData();
        if (zone) {
            for (const Ref<WgoData>& occupant : zone->GetWgoDataByRect(area)) {
                if (IsOccupyingWgoOnBuildArea(occupant, data->UniqueId(), place, true)) return false;
            }
        }
    }
    return place->deleteInstantly || static_cast<bool>(remove);
}

// Takes the first collider on the build-area layer whose BuildArea has an id and isn't in full
// covering mode. Inactive children are searched too. On failure the rectangle is left zeroed.
bool Wgo::TryGetCustomBuildAreaRect(Rect& rect) const {
    rect = {};
    for (const Ref<Collider>& collider : GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (!collider || collider->GetSceneObject()->Layer() != MireConsts::Layers::BUILD_AREA) continue;
        const Ref<BuildArea> area = collider->GetComponent<BuildArea>();
        if (!area || area->id.empty() || area->fullCoveringMode) continue;
        const Bounds bounds = collider->GetBounds();
        // Flattens the bounds onto the ground plane, so the rectangle's second axis is world z. A
        // centre of x 10, z 4 with extents 3 and 2 gives a corner at 7, 2 and a size of 6 by 4.
        rect = {bounds.center.x - bounds.extents.x, bounds.center.z - bounds.extents.z, bounds.extents.x * 2,
                bounds.extents.z * 2};
        return true;
    }
    return false;
}

// True means the occupant blocks the area. The owner itself, null entries and groups that the
// place definition ignores don't count, nor do soft full-cover extensions when the caller asks to
// skip them.
bool Wgo::IsOccupyingWgoOnBuildArea(const Ref<WgoData>& occupant, SGuid ownerUniqueId, const Ref<BuildingDef>& placeDef,
                                    bool skipFullCoverSoftExtensions) {
    if (!occupant || occupant->UniqueId() == ownerUniqueId) return false;
    const Ref<WGODef> occupantDefinition = occupant->Definition();
    if (placeDef && occupantDefinition && placeDef->ShouldIgnoreWgoGroupAsObstacle(occupantDefinition->wgoGroup))
        return false;
    return !(skipFullCoverSoftExtensions && IsFullCoverSoftSlotExtension(occupant));
}

bool Wgo::IsFullCoverSoftSlotExtension(const Ref<WgoData>& record) {
    const Ref<BuildingDef> place = record ? PlaceDefinitionOf(record->id) : nullptr;
    return place && place->chooseCustomBuildAreaType == BuildingDef::BuildAreaChoosingType::FullCoverSoft;
}

// The remove action

bool Wgo::DoBuildRemove() {
    const Ref<BuildingDef> place = PlaceDefinitionOf(data->id);
    const Ref<BuildingDef> remove = RemoveDefinitionOf(data->id);
    if (place && place->deleteInstantly) return RemoveInstantlyByPlaceDefinition(data, *place);
    if (!remove) return false;
    if (remove->deleteInstantly) return RemoveInstantlyByRemoveDefinition(data, place, *remove);
    ToggleDestroyCraft(*remove);
    return false;
}

// Calling it again while the destroy craft is the current one cancels it. The interaction handler
// is rebuilt on both paths, since the available interaction depends on the craft state.
void Wgo::ToggleDestroyCraft(const BuildingDef& remove) {
    const Ref<CraftComponent> craft = data->GetCraftComponent();
    if (!craft) return;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    if (current && current->CraftId() == remove.startCraft) {
        craft->RemoveDestroyCraft();
        interactionHandler = GetNewInteractionHandler();
        // The hint stays up if other crafts are still queued.
        if (craft->CraftElementsQueue().IsEmpty()) WgoBubbleDisplayHandler::HideWidget<UICraftHintWidgetData>(this);
        return;
    }

    const Ref<CraftParamsData> params =
        New<CraftParamsData>(remove.startCraft, data, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftElement> element = New<CraftElement>(remove.startCraft, 1, params);
    // The output is worked out now, from the container as it stands when the craft is queued.
    element->customCraftOutput = DestroyCraftOutput(data, remove, *craft);
    craft->AddDestroyCraft(element);
    interactionHandler = GetNewInteractionHandler();
}

// Lifting and relocating

void Wgo::SetLiftedForMove(bool lifted) {
    // Repeated calls with the same state do nothing, so the exit notice and the hiding happen once
    // per lift.
    if (lifted == isLiftedForMove) return;
    isLiftedForMove = lifted;
    if (lifted) {
        // The player's handler is told that its target is leaving before the object is hidden.
        if (MainGame::GetPlayerController() && IsUnderPlayerInteraction()) TellHandlerTargetExit();
        WgoBubbleDisplayHandler::Hide(this);
        suppressAnimationChunkFlag = true;
        SetRootActive(false);
        return;
    }
    // The suppression is lifted before visibility is refreshed, and the tint is cleared last, once
    // the root may be active again, because ClearSelectionTint reapplies materials only on an
    // active object.
    suppressAnimationChunkFlag = false;
    if (isVisible) UpdateChunkVisibility(true, false);
    ClearSelectionTint();
}

void Wgo::HandleRelocated(Vector3) {
    data->PrepareNpcLifeSimForRelocation();
    // Leaves the chunk manager while the old bounds still stand. The cached bounds are then
    // dropped and worked out afresh, so that registering again uses the new place.
    TryUnregisterInChunkManager();
    data->ClearSerializedBounds();
    MarkBoundsStale();
    PrecomputeSerializedBounds();
    TryRegisterInChunkManager();

    const Ref<WgoPartData> mainRecord = data->MainWgoPartData();
    // Puts the main part back to the variation and rotation held in its record.
    if (mainWgoPart && mainRecord) mainWgoPart->ApplyWgoPartState(mainRecord->variationId, mainRecord->rotationIndex);
    const bool isPlot = GardenBedNavigation::IsGardenPlot(data);
    // A garden plot's approach points are unlinked before its points are rewritten, and the
    // surroundings are refreshed only once the new points are registered.
    if (isPlot) GardenBedNavigation::UnlinkApproachPoints(data);
    data->RewriteGdPointsData({});
    RegisterGDPointsFromBakedData();
    if (isPlot) GardenBedNavigation::RefreshAround(data, nullptr);
    SetWorldZoneWidgets(data->GetWorldZoneData());

    // A lifted or unseen view gets its data updated but no redraw; SetLiftedForMove refreshes
    // visibility when it is put down.
    if (isLiftedForMove || !isVisible) return;
    UpdateChunkVisibility(true, false);
    // The flag is read again after the refresh, so widgets are drawn only if the view is still
    // visible.
    if (isVisible) DrawWidgets();
}

// Conveyors

void Wgo::DetachConveyorIfAny() {
    const Ref<WGODef> definition = data->Definition();
    if (!definition || definition->conveyorType == ConveyorElementType::None) return;
    if (destroyedWithScene) {
        // Only the view goes: the line, the conveyor system and the linked records stay as they are.
        if (const Ref<ConveyorAnimator> animator = GetSceneObject()->GetComponentInChildren<ConveyorAnimator>())
            animator->Unregister();
        return;
    }
    DetachConveyorConnections();
    RemoveHardConnectedWgos(data);
}

void Wgo::DetachConveyorConnections() {
    const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(data);
    const Ref<ConveyorComponent> component = conveyor ? conveyor->GetConveyorComponent() : nullptr;
    if (!component) return;

    // The overlap queries below read the physics scene, which may lag behind transforms changed
    // this frame.
    Physics::SyncTransforms();
    // The piece lets go of its children first; the queries then find neighbouring connectors and
    // ask each to drop its link to this record.
    component->DisconnectChilds();
    const QueryFilter connectors(MireConsts::Layers::CONVEYOR_CONNECTOR_MASK, Triggers::Collide, CONNECTOR_QUERY_LIMIT);
    for (const Ref<BoxCollider>& box : GetSceneObject()->GetComponentsInChildren<BoxCollider>(Inactive::Include)) {
        // Only boxes on the build-area layer describe the piece's footprint; other box colliders
        // on it are passed over.
        if (box->GetSceneObject()->Layer() != MireConsts::Layers::BUILD_AREA) continue;
        const Bounds bounds = box->GetBounds();
        // Half the body's size across, as the search that made the links: a smaller box misses the neighbours'
        // sockets at the body's edges and leaves them linked to a piece that is gone.
        const Vector3 halfExtents(bounds.extents.x, CONNECTOR_QUERY_HALF_HEIGHT, bounds.extents.z);
        for (const Ref<Collider>& hit : Physics::OverlapBox(bounds.center, halfExtents, Quaternion(), connectors)) {
            if (const Ref<BuildConnector> connector = hit->GetComponent<BuildConnector>())
                connector->TryDisconnect(data);
        }
    }
    if (const Ref<ConveyorAnimator> animator = GetSceneObject()->GetComponentInChildren<ConveyorAnimator>())
        animator->Unregister();
    if (MainGame::Instance()->conveyorSystem) MainGame::Instance()->conveyorSystem->RemoveConveyorObject(component);
}

// Tint, colliders, rotation

void Wgo::SetSelectionTint(Color color, float amount) {
    if (mainWgoPart) mainWgoPart->SetSelectionTint(color, amount);
    for (const Ref<WgoPart>& part : additionalWgoParts) part->SetSelectionTint(color, amount);
}

// An amount of zero takes the tint out. Materials are reapplied only while the object is active in
// the hierarchy.
void Wgo::ClearSelectionTint() {
    SetSelectionTint(Color(1, 1, 1, 1), 0);
    if (!GetSceneObject()->IsActiveInHierarchy()) return;
    if (mainWgoPart) mainWgoPart->ReapplyMaterials();
    for (const Ref<WgoPart>& part : additionalWgoParts) part->ReapplyMaterials();
}

void Wgo::SetLayerToAllColliders(int layer) {
    ResetLayerFromAllColliders();
    for (const Ref<Collider>& collider : GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        const int key = ColliderKey(collider);
        if (!colliderLayers->collidersPreviousLayer.Contains(key))
            colliderLayers->collidersPreviousLayer.Set(key, collider->GetSceneObject()->Layer());
        collider->GetSceneObject()->SetLayer(layer);
    }
    colliderLayers->areCollidersLayersOverrode = true;
}

void Wgo::ResetLayerFromAllColliders() {
    // The flag guards against a reset with no override in force, so calling this at any time is
    // harmless to the current layers.
    if (!colliderLayers->areCollidersLayersOverrode) return;
    colliderLayers->areCollidersLayersOverrode = false;
    for (const Ref<Collider>& collider : GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        const int key = ColliderKey(collider);
        // Colliders that joined the object after the override have no entry here and keep the
        // layer they have.
        if (colliderLayers->collidersPreviousLayer.Contains(key))
            collider->GetSceneObject()->SetLayer(colliderLayers->collidersPreviousLayer[key]);
    }
    colliderLayers->collidersPreviousLayer.Clear();
}

// Affects the main part only. The colliders are held weakly, so those already destroyed are
// skipped.
void Wgo::SetInteractableCollidersState(bool isActive) {
    if (!mainWgoPart) return;
    for (const Weak<Collider>& collider : mainWgoPart->InteractableColliders()) {
        if (collider) collider->SetEnabled(isActive);
    }
}

bool Wgo::CanBeRotated() const {
    if (!mainWgoPart || !mainWgoPart->CanBeRotated()) return false;
    // With no additional parts this is true, which leaves the decision to the main part.
    return additionalWgoParts.All([](const Ref<WgoPart>& part) { return part->CanBeRotated(); });
}

// Checks that the main part and the additional ones have variations before turning anything, so a
// part with none stops the rotation at the start.
bool Wgo::TryRotate(bool isPrev) {
    if (!mainWgoPart || mainWgoPart->Variations().IsEmpty()) return false;
    if (additionalWgoParts.Any([](const Ref<WgoPart>& part) { return part->Variations().IsEmpty(); })) return false;
    if (!mainWgoPart->Rotate(isPrev)) return false;
    for (const Ref<WgoPart>& part : additionalWgoParts) {
        if (!part->Rotate(isPrev)) return false;
    }
    return true;
}

// The zones of a build desk

bool WgoExtensions::IsBuilderForWorldZone(const Ref<Wgo>& builderWgo, const Ref<WorldZone>& worldZone) {
    if (!builderWgo || !worldZone) return false;
    const Ref<WorldZoneDef> definition = GameBalance::Me()->GetDataOrNull<WorldZoneDef>(worldZone->Id());
    // The empty test matters: otherwise a zone that names no builder would match a view whose id
    // is also empty.
    return definition && !definition->builderId.empty() && definition->builderId == builderWgo->WGOId();
}

// A zone whose bounds contain the desk wins at once; failing that, the nearest zone within the
// search box is taken. The output is null whenever the result is false.
bool WgoExtensions::TryGetNearestBuilderWorldZone(const Ref<Wgo>& builderWgo, Ref<WorldZone>& worldZone) {
    worldZone = nullptr;
    if (!builderWgo) return false;
    const Vector3 position = builderWgo->GetTransform()->Position();
    const QueryFilter zones(MireConsts::Layers::WORLD_ZONE_MASK, Triggers::Collide, COLLIDER_BUFFER_SIZE);
    const List<Ref<Collider>> hits =
        Physics::OverlapBox(position, Vector3::ONE * COLLIDER_BOX_SEARCH_HALF_SIZE, Quaternion(), zones);

    float bestDistance = 0;
    for (const Ref<Collider>& hit : hits) {
        const Ref<WorldZone> zone = hit ? hit->GetComponent<WorldZone>() : nullptr;
        if (!zone || !IsBuilderForWorldZone(builderWgo, zone)) continue;
        const Bounds bounds = hit->GetBounds();
        if (bounds.Contains(position)) {
            worldZone = zone;
            return true;
        }
        const float distance = bounds.SqrDistance(position);
        // The output doubles as the found flag, so the first match is accepted without comparing
        // it to the initial zero. Squared distances order the same as real ones: after 9, a hit at
        // 4 takes over, and a later 4 doesn't replace it.
        if (worldZone && distance >= bestDistance) continue;
        worldZone = zone;
        bestDistance = distance;
    }
    return static_cast<bool>(worldZone);
}

}  // namespace hollowmere
