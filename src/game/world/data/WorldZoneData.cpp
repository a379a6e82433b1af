/*
 * Keeps a zone's members and what follows from them: its storages, its cuts in the navigation mesh
 * and the objects that count for its quality. Members are stored as ids and looked up in the world
 * when needed, so an id may outlive its object. Objects enter through `TryAddWgoData` and leave
 * through `RemoveWgoData`; both raise `membershipVersion`, which tells the cached member lists
 * when to search again. `PrepareForGame` cuts and builds the navigation graph and refills the
 * storage list before play.
 */
#include "game/world/data/WorldZoneData.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/zones/WorldZoneBakedData.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

REFLECT_ENUM(WorldZoneData::WorldZoneType);
REFLECT_ENUM(WorldZoneWgoQualityType);

// Lists such as `multiInventoryWgoDatas` and `movementGraphs` are not named here because
// `PrepareForGame` and `Init` fill them again. The cached member lists are found anew through
// their version.
REFLECT(WorldZoneData, DefinitionLink) {
    FIELD(gameSceneId);
    FIELD(contentPartName);
    FIELD(pos);
    FIELD(wgoDataList);
    FIELD(customQualityWgoDataList);
    FIELD(navigationGraph);
    FIELD(additionalMovementGraphs);
    FIELD(wholeZoneRect);
    FIELD(elevationAreas);
    FIELD(navigationHoles);
    FIELD(additionalQuality);
    FIELD(worldZoneType);
    FIELD(processingPriority);
    FIELD(maxReachedQuality);
    FIELD(customQualityZonesRectList);
    FIELD(customQualityZonesRoughRect);
    FIELD(orders);
}

namespace {

using ForceSetNavigationHoleType = WGODef::ForceSetNavigationHoleType;

constexpr float NAVIGATION_GRAPH_HEIGHT = 1;

bool IsStorage(const Ref<WgoData>& wgoData) {
    const Ref<WGODef> definition = wgoData->Definition();
    return definition && definition->OpenInMultiInventory();
}

// Narrower than `IsStorage`: the object must also have an inventory size of its own.
bool IsSharedStorage(const Ref<WgoData>& wgoData) {
    const Ref<WGODef> definition = wgoData->Definition();
    return definition && definition->inventorySize != 0 && definition->OpenInMultiInventory();
}

bool IsTownPalette(const Ref<WgoData>& wgoData) {
    const Ref<WGODef> definition = wgoData->Definition();
    return definition && definition->interactionType == WGODef::InteractionType::TownPalette;
}

// An object without a definition cuts no hole.
ForceSetNavigationHoleType HoleTypeOf(const Ref<WgoData>& wgoData) {
    const Ref<WGODef> definition = wgoData->Definition();
    return definition ? definition->forceSetNavigationHoleType : ForceSetNavigationHoleType::DontSpawnHole;
}

// The rectangle's y is world z, so the offset's height plays no part. A rectangle at (10, 20)
// moved by (5, 3, -2) ends up at (15, 18) with the same size.
Rect Moved(Rect rect, Vector3 offset) { return {rect.Position() + offset.XZ(), rect.Size()}; }

// Swaps the edges where a size is negative: position (4, 0) with size (-3, 2) becomes the
// rectangle from (1, 0) to (4, 2).
Rect WithPositiveSize(Rect rect) {
    return Rect::FromMinMax(Vector2::Min(rect.Min(), rect.Max()), Vector2::Max(rect.Min(), rect.Max()));
}

}  // namespace

void WorldZoneData::Construct(std::string zoneId, std::string sceneId, Vector3 position, Rect rect) {
    DefinitionLink::Construct(std::move(zoneId));
    gameSceneId = std::move(sceneId);
    pos = position;
    wholeZoneRect = rect;
}

// Areas and holes are taken over as they are. Their offset was applied when the source was made
// from baked data, so adding it again would shift them twice.
void WorldZoneData::Construct(const Ref<WorldZoneData>& other) {
    Construct(other->id, other->gameSceneId, other->pos, other->wholeZoneRect);
    contentPartName = other->contentPartName;
    worldZoneType = other->worldZoneType;
    navigationGraph = other->navigationGraph;
    additionalMovementGraphs = other->additionalMovementGraphs;
    elevationAreas = other->elevationAreas;
    navigationHoles = other->navigationHoles;
    isActive = other->isActive;
}

// Baked positions are relative to the scene, so the offset turns them into world positions. The
// new zone has no members yet, and a null source gives a null zone.
Ref<WorldZoneData> WorldZoneData::CreateFromBaked(const Ref<WorldZoneBakedData>& baked, std::string sceneId,
                                                  Vector3 offset) {
    if (!baked) return {};

    Ref<WorldZoneData> zone =
        New<WorldZoneData>(baked->id, std::move(sceneId), baked->pos + offset, Moved(baked->wholeZoneRect, offset));
    zone->contentPartName = baked->contentPartName;
    zone->worldZoneType = baked->worldZoneType;
    zone->navigationGraph = baked->navigationGraph;
    zone->processingPriority = baked->processingPriority;
    zone->additionalMovementGraphs = baked->additionalMovementGraphs;
    for (const auto& area : baked->elevationAreas) {
        zone->elevationAreas.Add({Moved(area.xzRect, offset), area.elevationY});
    }
    for (const auto& hole : baked->navigationHoles) zone->navigationHoles.Add(hole.WithOffset(offset));
    return zone;
}

void WorldZoneData::Init(const Ref<BoxCollider>& collider) {
    if (!collider) {
        Log::Error("ZoneCollider is null, that won't be");
        return;
    }
    wholeZoneRect = GroundRectOf(*collider);
    // The zone's own graph comes first and the additional ones follow. Assigning a fresh list
    // keeps a second call from adding them twice.
    movementGraphs = {navigationGraph};
    movementGraphs.AddRange(additionalMovementGraphs);
}

// Sets the flag directly, so `OnActiveStateChanged` is not raised as it would be by `SetIsActive`.
void WorldZoneData::PrepareForGame() {
    isActive = true;
    if (!IsContainer()) {
        wgoDataList.Clear();
        // The list has changed, so the cached member lists must not be trusted any longer.
        ++membershipVersion;
        customQualityWgoDataList.Clear();
        multiInventoryWgoDatas.Clear();
        return;
    }
    PrepareNavigation();
    // Seasonal content may have joined a loaded zone already, so a list that is not empty need not be whole.
    multiInventoryWgoDatas = FindMembers().FindAll(IsStorage);
}

// The members cut the mesh before it is scanned, so that the scan builds each tile once with its cuts, rather than
// building the whole zone bare and then again for the cuts in the next frame.
void WorldZoneData::PrepareNavigation() {
    for (const Ref<WgoData>& member : FindMembers()) {
        // The other kinds that force a hole are not cut here. A member that already holds a unit
        // is passed over inside the call.
        if (HoleTypeOf(member) == ForceSetNavigationHoleType::InsideWorldZone) AddCutUnitByBakedData(member);
    }
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (navigation && navigationGraph != Graph::None) {
        const bool dontUseRecastFloor = false;
        navigation->InitRecastGraph(navigationGraph, Center(), wholeZoneRect.Size(), dontUseRecastFloor,
                                    NAVIGATION_GRAPH_HEIGHT, navigationHoles);
    }
}

// The rectangle knows only x and z, so the height comes from the zone's position.
Vector3 WorldZoneData::Center() const { return Vector3::FromXZ(wholeZoneRect.Center()).WithY(pos.y); }

// Listeners hear only of real changes; setting the same value again does nothing.
void WorldZoneData::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    OnActiveStateChanged(value);
}

bool WorldZoneData::TryGetBuildElevationY(float x, float z, float& elevationY) const {
    return WorldZoneElevationAreaBakedData::TryGetHighest(elevationAreas, x, z, elevationY);
}

// Membership and custom quality are decided apart. An object outside the whole rectangle but
// inside a custom quality one counts for quality, yet the result is false because it did not join.
// Don't offer an object that is already a member: joining does not look for duplicates.
bool WorldZoneData::TryAddWgoData(Ref<WgoData> wgoData) {
    if (!IsContainer() || !isActive) return false;

    const bool joins = wholeZoneRect.Contains(wgoData->Position().XZ());
    if (joins) Admit(wgoData);
    // `AddUnique` runs only for an object that counts and is true only the first time, so the
    // event below is raised once per entry.
    const bool startsToCount =
        CountsForCustomQuality(wgoData->Position()) && customQualityWgoDataList.AddUnique(wgoData->UniqueId());

    CheckMaxQualityAfterChange();
    if (joins) OnWgoDataChanged();
    if (startsToCount) OnWgoDataToCustomQualityAdded(wgoData);
    return joins;
}

void WorldZoneData::TryAddEachWgoData(const List<Ref<WgoData>>& candidates) {
    if (!IsContainer() || !isActive || candidates.IsEmpty()) return;

    // By index and without copies: this loop sees every object of the scene, and the zone's rules may add more.
    const WorldZoneQualityBatch batch;
    // The count is read again on each pass, so candidates appended meanwhile get their turn.
    // `TryAddWgoData` takes its own reference, which stays valid if the list grows during the
    // call.
    for (int i = 0; i < candidates.Count(); ++i) {
        const Vector3 position = candidates[i]->Position();
        if (wholeZoneRect.Contains(position.XZ()) || CountsForCustomQuality(position)) TryAddWgoData(candidates[i]);
    }
    // The batch is still open here, so this only marks the zone; the check itself runs when the
    // last open batch ends. It covers a call in which no candidate joined.
    CheckMaxQualityAfterChange();
}

void WorldZoneData::Admit(const Ref<WgoData>& wgoData) {
    wgoDataList.Add(wgoData->UniqueId());
    // Raised before the event, so a listener that asks for the shared storages or fuel holders
    // already finds the new member.
    ++membershipVersion;
    if (IsStorage(wgoData)) multiInventoryWgoDatas.Add(wgoData);
    OnWgoDataAdded(wgoData);
    wgoData->SetWorldZoneData(this);

    // Temporary objects, such as a build preview, join the zone but leave the mesh whole.
    if (!wgoData->isTempObject && HoleTypeOf(wgoData) != ForceSetNavigationHoleType::DontSpawnHole) {
        AddCutUnitByBakedData(wgoData);
    }
    if (GardenBedNavigation::IsGardenPlot(wgoData)) GardenBedNavigation::TryRebuild(wgoData);
}

void WorldZoneData::RemoveWgoData(Ref<WgoData> wgoData) {
    // Searched from the end: a layout is taken down from its last piece, which so costs nothing to find.
    const SGuid uniqueId = wgoData->UniqueId();
    const int index = wgoDataList.FindLastIndex([&](const SGuid& member) { return member == uniqueId; });
    if (index >= 0) {
        wgoDataList.RemoveAt(index);
        ++membershipVersion;
        // A build preview or an object that cuts no hole holds nothing to release.
        const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
        if (navigation && navigation->HoldsAnyUnit(uniqueId)) navigation->RemoveCutUnit(uniqueId);
        wgoData->StopCustomNavMeshCutTracking();
        DropFromCustomQuality(wgoData);
        wgoData->SetWorldZoneData(nullptr);
        OnWgoDataRemoved(wgoData);
        OnWgoDataChanged();
        multiInventoryWgoDatas.Remove(wgoData);
    } else {
        // An object may count for custom quality without being a member, so it has to be dropped
        // from that list even when it is not found above.
        DropFromCustomQuality(wgoData);
    }
    CheckMaxQualityAfterChange();
}

// Gives the object's shape to the navigation graph. It won't replace a cut: while the object holds
// a unit the method returns early, so a new state or position takes effect through it only after
// the old unit is released.
void WorldZoneData::AddCutUnitByBakedData(const Ref<WgoData>& wgoData) {
    const Ref<WgoPartData> part = wgoData ? wgoData->MainWgoPartData() : nullptr;
    const Ref<GlobalNavigationManager> navigation = GlobalNavigationManager::Instance();
    if (!part || !navigation) return;
    // A zone without a walking graph, such as the belts' yard, has no mesh to cut: a cut there would change no graph,
    // and thousands of belt pieces would each hold one.
    if (navigationGraph == Graph::None) {
        wgoData->BeginCustomNavMeshCutTracking();
        return;
    }

    // An object cuts the mesh once: a member of a new world's zone cut it when it joined, before the zone was
    // prepared, and an object that forces its hole cut it when it was made.
    const SGuid holder = wgoData->UniqueId();
    if (navigation->HasCutUnit(holder) || navigation->HasGraphSceneUpdateUnit(holder)) return;
    const Vector3 position = wgoData->Position();
    // The baked shapes are kept per state, so the hash picks the one that fits how the object
    // looks now.
    const int state = part->GetStateHash();
    const Ref<WgoPartBakedData> baked = part->BakedData();

    // The box update comes on top of the cut below, not instead of it, which is why the check
    // above asks for both kinds of unit.
    if (Ref<WgoPartBakedData::GraphUpdateSceneBoxData> box; baked->TryGetGraphUpdateSceneBoxData(state, box)) {
        navigation->AddGraphSceneUpdateUnit(holder, navigationGraph, position, box);
    }
    if (Ref<WgoPartBakedData::PlannerMeshData> mesh; baked->TryGetPlannerMeshData(state, mesh)) {
        navigation->AddCutUnit(holder, navigationGraph, position, mesh);
    } else {
        // Without a baked mesh for this state, the collision rectangle at the object's height is
        // cut instead.
        navigation->AddCutUnit(holder, navigationGraph, part->GetCollisionBoundsRect(position), position.y);
    }
    wgoData->BeginCustomNavMeshCutTracking();
}

const List<Weak<WgoData>>& WorldZoneData::SharedStorageMembers() const {
    // The stored version starts at -1 and the membership at 0, so the first call always searches.
    // A second call finds 0 and 0 and returns the kept list; a join makes the membership 1 and the
    // next call searches again. That search clears the same list, so don't hold on to the
    // reference across a join or a leave.
    if (sharedStorageMembersVersion == membershipVersion) return sharedStorageMembers;
    sharedStorageMembers.Clear();
    for (const Ref<WgoData>& member : FindMembers()) {
        if (IsSharedStorage(member)) sharedStorageMembers.Add(member);
    }
    sharedStorageMembersVersion = membershipVersion;
    return sharedStorageMembers;
}

const List<Weak<WgoData>>& WorldZoneData::FuelHolderMembers() const {
    if (fuelHolderMembersVersion == membershipVersion) return fuelHolderMembers;
    fuelHolderMembers.Clear();
    const Ref<WorldData> world = WgoDataHelpers::RunningWorld();
    for (const SGuid& memberId : wgoDataList.Snapshot()) {
        const Ref<WgoData> member = world ? world->GetWgoData(memberId) : nullptr;
        // Fuel is recognised by a property of the inventory's data, not by the definition, so the
        // objects' inventories have to be looked at.
        if (member && member->GetInventory()->Data()->HasProperty<FuelContainerSerializedItemProperty>())
            fuelHolderMembers.Add(member);
    }
    fuelHolderMembersVersion = membershipVersion;
    return fuelHolderMembers;
}

// Looks up every id on each call and leaves out those the world no longer knows, without removing
// them from the list. The order of joining is kept.
List<Ref<WgoData>> WorldZoneData::FindMembers() const {
    List<Ref<WgoData>> members;
    for (const SGuid& memberId : wgoDataList.Items()) {
        if (Ref<WgoData> member = MainGame::GetWorldData()->GetWgoData(memberId)) members.Add(std::move(member));
    }
    return members;
}

// Both rectangles are put upright before they are compared, so the corners may come in any order:
// one dragged from (5, 5) to (2, 3) covers x 2 to 5 and z 3 to 5. Members without a main part have
// no bounds and are left out.
List<Ref<WgoData>> WorldZoneData::GetWgoDataByRect(Rect rect) const {
    const Rect area = WithPositiveSize(rect);
    return FindMembers().FindAll([&](const Ref<WgoData>& member) {
        const Ref<WgoPartData> part = member->MainWgoPartData();
        return part && WithPositiveSize(part->GetCollisionBoundsRect(member->Position())).Overlaps(area);
    });
}

// The list changes before the rules run, so an enter rule already sees the player inside, and an
// exit rule no longer does.
void WorldZoneData::AddPlayerData(const Ref<PlayerData>& playerData) {
    playerDataList.Add(playerData);
    for (const Ref<MireExpression>& rule : Definition()->onEnterExpressions) rule->Evaluate();
}

void WorldZoneData::RemovePlayerData(const Ref<PlayerData>& playerData) {
    playerDataList.Remove(playerData);
    for (const Ref<MireExpression>& rule : Definition()->onExitExpressions) rule->Evaluate();
}

// Changes only this list. The object stays a member and the version stays the same, so
// `SharedStorageMembers` goes on listing it. Resuming twice does not enter it twice.
void WorldZoneData::SetMultiInventorySuspended(const Ref<WgoData>& wgoData, bool suspended) {
    if (!wgoData) return;
    if (suspended) {
        multiInventoryWgoDatas.Remove(wgoData);
    } else if (IsStorage(wgoData)) {
        multiInventoryWgoDatas.AddUnique(wgoData);
    }
}

int WorldZoneData::CountItemsOnTownPalettes(const std::string& itemId) const {
    return FindMembers().FindAll(IsTownPalette).Sum([&](const Ref<WgoData>& palette) {
        return palette->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    });
}

// Takes from the palettes in the order they joined, asking each only for what is still missing.
// For 10 items with 4 on the first palette and 8 on the second, it takes 4 and then 6. The result
// may hold fewer than asked, so the caller has to count it.
List<Ref<Item>> WorldZoneData::RemoveItemsFromTownPalettes(std::string itemId, int count) {
    List<Ref<Item>> removed;
    if (itemId.empty()) return removed;

    for (const Ref<WgoData>& palette : FindMembers().FindAll(IsTownPalette)) {
        const int missing = count - Item::GetItemsTotalCount(removed);
        // Stops once enough is gathered; a count of zero or less ends here at the first palette
        // with nothing taken.
        if (missing < 1) break;
        removed.AddRange(palette->GetInventory()->RemoveItemById(itemId, missing));
    }
    return removed;
}

}  // namespace hollowmere
