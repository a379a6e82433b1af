/*
 * Builds, copies and saves the record of a world object and passes its changes on to listeners.
 * Both Construct forms finish with PrepareForGame, once identity, place and the definition's data
 * are set. Setters that raise an event store their value first, so a listener that reads the
 * record back finds the new state. The zone and borrowed inventories are looked up through the
 * running world when asked for; of these only the zone is cached.
 */
#include "game/world/data/WgoData.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/SavedAsNew.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/progression/PerkData.h"
#include "game/rendering/WorldFX.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownClusterRepairWgoComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoGeometryRevision.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

constexpr const char* TELEPORT_EFFECT = "puff_npc";

// The object whose inventories this one uses in place of its own, if there is one.
Ref<WgoData> FindInventoryHolder(const WgoData& wgoData) {
    const Ref<WGODef> definition = wgoData.Definition();
    if (!definition || !definition->hasRefToOtherWgoInventory) return {};
    // Without a running world the callers fall back on the object's own inventories.
    const Ref<WorldData> world = RunningWorld();
    return world ? world->GetWgoData(definition->refToOtherWgoInventory) : nullptr;
}

}  // namespace

REFLECT(SharedValue<GameRes>, Object) {}

REFLECT(SharedValue<GameResStr>, Object) {}

REFLECT(SharedValue<VariableNotificator<Vector2>>, Object) {}

// The zone reference, the custom death callback, isMoving, isTempObject and the serialized bounds
// are not listed, so a loaded record starts without them. GetWorldZoneData finds the zone again
// from worldZoneDataId, and WgoCustomDeathSystemData::ArmIfPending restores the callback. A new
// member that must outlive a save needs a line here.
REFLECT(WgoData, DefinitionLink, IMovable, ICraftable) {
    FIELD(uniqueId);
    FIELD(position);
    FIELD(scale);
    FIELD(direction);
    FIELD(worldId);
    FIELD(customTag);
    FIELD(inventory);
    FIELD(craftInventory).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(gameRes).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(gameResStr).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(worldZoneDataId);
    FIELD(events).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(delayedEvents);
    FIELD(isInteractable);
    FIELD(isHidden);
    FIELD(customAnimationTrigger);
    FIELD(mainWgoPartData);
    FIELD(additionalWgoPartsData);
    FIELD(activePerks).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(workbenchParents);
    FIELD(attachedWorkbenchExtensions);
    FIELD(workerId);
    FIELD(movementComponent).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(craftComponent).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(hpComponent);
    FIELD(spawnWGOComponent).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(townBuildingWgoComponent).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(townClusterRepairWgoComponent).Marked(SAVED_AS_NEW_WHEN_EMPTY);
    FIELD(linkedToTownBuildingUniqueId);
    FIELD(linkedFromTownBuildingUniqueId);
    FIELD(customDeathWasTriggered);
    FIELD(startReses);
    FIELD(takenDockPointsParentSGuid);
    FIELD(occupiedPointOfInterest);
    FIELD(customComponentsData);
    FIELD(wasSpawnedAtLeastOnce);
    FIELD(isRemovingFromData);
    FIELD(gdPointsRegistered);
    FIELD(gdPointsData);
    AFTER_LOAD(ForgetUnchangedParts);
}

// A new record owns a facing and a point list from the start, because GetDirection and
// GetGDPointData use them without a null check.
WgoData::WgoData()
    : direction(New<Facing>()),
      gdPointsData(New<SharedList<Ref<GDPointData>>>()),
      uniqueId(SGuid::NewGuid()),
      inventory(NewBare<Inventory>()),
      hpComponent(New<HPComponent>()) {}

WgoData::WgoData(ForReading) {}

void WgoData::Construct(std::string definitionId, Vector3 position, std::string worldId, std::string customTag,
                        bool isTempObject) {
    DefinitionLink::Construct(std::move(definitionId));
    this->position = position;
    this->worldId = std::move(worldId);
    this->customTag = std::move(customTag);
    this->isTempObject = isTempObject;
    bubblePosOffset = NPC_BUBBLE_Y_OFFSET;

    SetDataFromDefinition();
    TryCreateMainWgoPartData();
    SetupForcedNavigationHoleIfNeeded();
    // Comes last, so that it finds the tag, the definition's data and the main part in place.
    PrepareForGame();
}

// Unlike the form above, this one calls neither TryCreateMainWgoPartData nor
// SetupForcedNavigationHoleIfNeeded: CopyPartsOf brings the parts over from the source.
void WgoData::Construct(const Ref<WgoData>& other, SGuid sGuid) {
    DefinitionLink::Construct(other->id);
    uniqueId = sGuid;
    position = other->position;
    // Read through Scale(), so a source that holds a zero scale gives a copy that holds one.
    scale = other->Scale();
    worldId = other->worldId;
    customTag = other->customTag;
    worldZoneDataId = other->worldZoneDataId;
    gdPointsRegistered = other->gdPointsRegistered;
    isHidden = other->isHidden;
    customComponentsData = other->customComponentsData;
    bubblePosOffset = NPC_BUBBLE_Y_OFFSET;
    ShareStateOf(*other);
    CopyPartsOf(*other);

    SetDataFromDefinition();
    PrepareForGame();
}

Ref<WgoData> WgoData::CreateDataFromMe(Vector3 globalOffset, std::string gameSceneId, bool copySGuid) {
    // The copy registers its navigation cuts while it is made, so it has to start out in its final place.
    const ScopeGuard restorePosition([this, authored = position] { position = authored; });
    // Written to the field and not through SetPosition, so listeners hear nothing of this brief
    // move. A record at (10, 0, 5) with an offset of (100, 0, 0) makes its copy at (110, 0, 5) and
    // is back at (10, 0, 5) on return.
    position += globalOffset;

    // With copySGuid the copy equals this record under Equals. The world finds records by that id,
    // so the two must not be in it together.
    const SGuid copyId = copySGuid ? uniqueId : SGuid::NewGuid();
    // A conveyor piece placed in a scene's content must stay one, with its own component.
    const Ref<WGODef> definition = Definition();
    const bool isConveyor = definition && definition->conveyorType != ConveyorElementType::None;
    Ref<WgoData> copy = isConveyor ? Ref<WgoData>(ConveyorWgoData::CopyOf(this, definition->conveyorType, copyId))
                                   : New<WgoData>(Ref<WgoData>(this), copyId);
    // Set after the copy is made, because Construct takes over the world id of the source.
    copy->worldId = std::move(gameSceneId);
    return copy;
}

bool WgoData::Equals(const Ref<WgoData>& other) const { return other && other->uniqueId == uniqueId; }

// Advances the geometry revision and raises the event on every call, even when the position stays
// the same. The revision moves on before the listeners run.
void WgoData::SetPosition(Vector3 value) {
    position = value;
    WgoGeometryRevision::Advance();
    OnPositionChanged(value);
}

// A stored zero stands for no scale given and reads as one; a vector with only some zero
// components is returned as it is.
Vector3 WgoData::Scale() const { return scale == Vector3::ZERO ? Vector3::ONE : scale; }

Direction WgoData::GetDirection() const { return DirectionExtensions::ConvertFromVector2(direction->Value()); }

Ref<WorldZoneData> WgoData::GetWorldZoneData() const {
    // The cached reference is weak: once the zone is gone, or before the first lookup, the id is
    // used to search the record's scene. A failed search caches nothing, so the next call tries
    // again.
    if (worldZoneData || worldZoneDataId.empty()) return worldZoneData;

    const Ref<WorldData> world = RunningWorld();
    const Ref<GameSceneData> scene = world ? world->GetGameSceneDataById(worldId) : nullptr;
    if (scene) worldZoneData = scene->GetWorldZoneDataById(worldZoneDataId);
    return worldZoneData;
}

void WgoData::SetWorldZoneData(Ref<WorldZoneData> zone) {
    // Has to come before the early return. A loaded record can hold an id while its cache is still
    // empty, and setting none must then clear the id although the cache already equals none.
    worldZoneDataId = zone ? zone->id : std::string();
    if (worldZoneData == zone) return;

    worldZoneData = zone;
    // A change of zone can affect what the station is able to craft; a move to no zone starts no
    // evaluation.
    if (zone && autoCrafterOrderPlacer) autoCrafterOrderPlacer->EvaluateCurrentCraft();
}

Ref<GDPointData> WgoData::GetGDPointData(std::string_view pointId) const {
    return gdPointsData->Find([&](const Ref<GDPointData>& point) { return point->Id() == pointId; });
}

Vector3 WgoData::GetTeleportPointPosition() const {
    // The name is built from the definition's id, so "smith" looks for "tp_point_smith", and all
    // objects of one definition share that point. Needs a running world.
    const Ref<GDPointData> point = RunningWorld()->gdPointsData->GetGDPointDataById("tp_point_" + id);
    return point ? point->Position() : position;
}

// Raises the event on every call, where SetIsInteractable does so only when the value changes.
void WgoData::SetIsHidden(bool value) {
    isHidden = value;
    OnHiddenStateChanged(value);
}

void WgoData::SetIsInteractable(bool value) {
    if (std::exchange(isInteractable, value) != value) OnInteractableStateChanged(value);
}

void WgoData::SetTownBuildingWgoComponent(Ref<TownBuildingWgoComponent> value) {
    townBuildingWgoComponent = std::move(value);
}

void WgoData::SetTownClusterRepairWgoComponent(Ref<TownClusterRepairWgoComponent> value) {
    townClusterRepairWgoComponent = std::move(value);
}

Ref<Inventory> WgoData::GetInventory() const {
    // Follows a single reference: if A refers to B and B to C, A gets B's own inventory, while
    // CraftInventory goes on to C.
    const Ref<WgoData> holder = FindInventoryHolder(*this);
    return holder ? holder->inventory : inventory;
}

Ref<Inventory> WgoData::CraftInventory() const {
    Ref<WgoData> holder = this;
    List<Ref<WgoData>> visited;  // references may run in a circle
    // Stops at an object without a reference or just before one already visited. With A to B and B
    // back to A, the walk from A ends at B; an object that refers to itself keeps its own craft
    // inventory.
    while (const Ref<WgoData> next = FindInventoryHolder(*holder)) {
        visited.Add(holder);
        if (visited.Contains(next)) break;
        holder = next;
    }
    return holder->OwnCraftInventory();
}

void WgoData::SetSerializedBounds(const ChunkBoundsPair& bounds) {
    serializedBounds = bounds;
    // The flag alone tells whether the bounds count, since ClearSerializedBounds leaves the old
    // values in place.
    hasSerializedBounds = true;
}

void WgoData::TryFireSerializedTrigger() {
    if (!customAnimationTrigger.empty()) SetTriggerToAnimator(customAnimationTrigger);
}

void WgoData::SetTriggerToAnimator(std::string triggerName) {
    // Set before the event, so that listeners already see it; a change of layer weight leaves the
    // flag alone.
    wasCustomAnimationFired = true;
    OnAnimationTriggerSet(triggerName);
}

void WgoData::SetStateToAnimator(AnimationState animationState) {
    wasCustomAnimationFired = true;
    OnAnimationStateSet(animationState);
}

void WgoData::SetLayerWeightToAnimator(int layerIndex, float weight) { OnAnimationLayerSet(layerIndex, weight); }

Vector2 WgoData::MovableDirection() const { return direction->Value(); }

void WgoData::SetMovableDirection(Vector2 value) { direction->SetValue(value); }

void WgoData::OnPathComplete(Ref<MovementComponent> component) {
    const bool arrived = component->Completion() == MovementComponent::CompletionState::Success;
    // The path's event needs a successful arrival, and a path may carry no event at all.
    if (arrived && !component->OnPathCompleteEvent().empty()) FireEvent(component->OnPathCompleteEvent());

    // Depends on the kind of destination alone, not on how the path ended.
    if (component->TypeDestination() == MovementComponent::DestinationType::PointOfInterest) {
        MainGame::Instance()->npcLifeSimulator->OnWgoReachedPointOfInterest(this);
    }
}

void WgoData::OnTeleportToTransitPoint(Vector3 from, Vector3 to) {
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(uniqueId);
    // An object without an active view moves without a puff at either end.
    if (!view || !view->GetSceneObject()->IsActiveInHierarchy()) return;

    WorldFX::Spawn(from, TELEPORT_EFFECT);
    WorldFX::Spawn(to, TELEPORT_EFFECT);
}

}  // namespace hollowmere
