/*
 * Runs the rounds of zombies working at the clay, sand, mine and sawmill sites. QueueHeldCraft
 * queues a craft that waits on a flag, TakeWorkPoint reserves a numbered point for the zombie, and
 * the walk helpers move it and fire an event on arrival. FinishCraft puts the output into the
 * zone's storages and can queue the next round, while StartRoundOver drops a broken round and
 * queues a fresh one. The shared state lives in three places: taken points on the builder record,
 * the held point on the zombie, and the wait flag on the current craft's parameters.
 */
#include "game/scripting/nodes/ZombieSiteWork.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/OutputItems.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere::ZombieSiteWork {

// Every name of a site but its station, builder and return point is made of the site's word, so each is spelt once.
#define SITE_NAMED(siteWord, station, builder, returnPoint, returnPointOwnerId)                                      \
    Site {                                                                                                           \
        .stationId = station, .word = siteWord, .builderId = builder, .pointFormat = siteWord "_zombie_{0}",         \
        .heldPointKey = siteWord "_point", .waitFlag = "wait_for_zombie_at_" siteWord,                               \
        .startEvent = siteWord "_craft_start", .endEvent = siteWord "_craft_end",                                    \
        .backEvent = siteWord "_on_went_back", .returnPointId = returnPoint, .returnPointOwner = returnPointOwnerId, \
    }

// Clay and sand share a builder record and a return point. Their work points cannot collide on
// that record, because the ids carry the word: "clay_zombie_1" against "sand_zombie_1". The word
// must be a string literal, since the macro joins it to its neighbours at compile time.
const Site CLAY =
    SITE_NAMED("clay", "clay_zombie_crafter", "builder_clay_sand", "zombie_clay_sand_crafter_gd_point", nullptr);
const Site SAND =
    SITE_NAMED("sand", "sand_zombie_crafter", "builder_clay_sand", "zombie_clay_sand_crafter_gd_point", nullptr);
const Site MINE = SITE_NAMED("mine", "mine_ore_coal_crafter", "builder_mine", "zombie_mine_crafter_gd_point", nullptr);
// The only site with a return point owner: its zombies come back to a point of the wood container,
// not of the station. FinishCraft also recognises this object by its address, so a copy of it
// would not get the sawmill's treatment.
const Site SAWMILL = SITE_NAMED("sawmill", "sawmill_wood_crafter", "builder_sawmill",
                                "zombie_sawmill_wood_container_gd_point", SAWMILL_CONTAINER_ID);

#undef SITE_NAMED

namespace {

using Graph = MireConsts::Navigation::Graph;

// Looked up afresh on each call and none without a world, so callers have to cope with a missing
// record.
Ref<WgoData> FirstRecordOf(std::string_view definitionId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetWgoData(definitionId) : nullptr;
}

// The distance from the point to the nearest node of the graph; endless without the graph.
float DistanceToGraph(Graph graph, Vector3 point) {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const Ref<NavGraph> navGraph = pathfinder ? pathfinder->GraphAt(static_cast<int>(graph)) : nullptr;
    if (!navGraph) return Math::INFINITE;
    const NearestNode nearest = navGraph->GetNearest(point);
    return nearest ? Vector3::Distance(point, nearest.position) : Math::INFINITE;
}

// Gives none as soon as one link is absent: the station, its craft component, the current element
// or its parameters.
Ref<CraftParamsData> CurrentParams(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = station ? station->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    return current ? current->ParamsData() : nullptr;
}

// The station must not be null; FinishCraft has made sure of that through ZombieOfStation. The
// station itself is left out so that its output does not land in its own inventory.
List<Ref<Inventory>> ZoneStoragesBut(const Ref<WgoData>& station) {
    List<Ref<Inventory>> storages;
    const Ref<WorldZoneData> zone = station->GetWorldZoneData();
    if (!zone) return storages;
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) {
        if (storage && storage != station && storage->GetInventory()) storages.Add(storage->GetInventory());
    }
    return storages;
}

// Spread over the storages in their order, as far as they have room; what finds none is not kept.
void SpreadOver(const List<Ref<Inventory>>& storages, const Ref<Item>& item) {
    int left = item->Count();
    for (const Ref<Inventory>& storage : storages) {
        if (left < 1) return;
        // Asked with what is still left, not with the full count, so that a later storage is not
        // offered items already placed.
        const int room = storage->Data()->CanAddItemCountToInventory(item, left, true);
        if (room < 1) continue;
        // Each storage gets its own copy with its own count, so the source item keeps its original
        // count throughout.
        const Ref<Item> part = Item::Copy(item);
        part->SetCount(room);
        List<Ref<Item>> added;
        storage->AddItemToInventory(part, added);
        // Counts what was really added rather than the room reported. With 10 items, and 4 then 6
        // added, left goes 10, 6, 0 and the next pass returns.
        left -= ZombieRoleHelpers::CountOf(added);
    }
}

// The sawmill's log goes to the first rack with room; without one it is not kept.
void PutLogIntoRack(const Ref<WgoData>& station, const std::string& logId) {
    const Ref<WorldZoneData> zone = station->GetWorldZoneData();
    if (!zone) return;
    for (const Ref<WgoData>& storage : zone->MultiInventoryWgoDatas()) {
        if (!storage || storage->id != SAWMILL_CONTAINER_ID || !storage->GetInventory()) continue;
        const Ref<Item> data = storage->GetInventory()->Data();
        // Full means that the fill has reached the size: a rack at 5 of 5 is passed over, one at 4
        // of 5 takes the log.
        if (data->InventoryFillSize() >= data->InventorySize()) continue;
        storage->GetInventory()->AddItemToInventory(New<Item>(logId, 1));
        // Stops after the first rack, so one call places a single log at most.
        return;
    }
}

// An empty id stands for no definition, no output or no chance outputs, and makes FinishCraft skip
// the rack.
std::string FirstChanceOutputId(const Ref<CraftDefBase>& craftDef) {
    if (!craftDef || !craftDef->outputItems || craftDef->outputItems->chanceOutputItems.IsEmpty()) return {};
    return craftDef->outputItems->chanceOutputItems[0]->id;
}

}  // namespace

// The result points at one of the site constants, so it needs no freeing and its address can be
// compared.
const Site* SiteOfStation(const Ref<WgoData>& station) {
    if (!station) return nullptr;
    for (const Site* site : ALL_SITES) {
        if (station->id == site->stationId) return site;
    }
    return nullptr;
}

Ref<ZombieWgoData> ZombieOfStation(const Ref<WgoData>& station, const Site& site) {
    const Ref<ZombieWgoData> zombie = station ? As<ZombieWgoData>(station->Worker()) : nullptr;
    if (!zombie) Log::Error("No zombie linked to {0} object", site.word);
    return zombie;
}

// The error goes in as an argument, not as the format, so braces in its text are not read as
// placeholders.
Ref<ZombieWgoData> AsZombie(const Ref<WgoData>& record, std::string_view error) {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(record);
    if (!zombie) Log::Error("{0}", error);
    return zombie;
}

// Success leaves two marks that FreeHeldPoint undoes together: the value 1 under the point's id on
// the builder record, and the id itself on the zombie.
Ref<GDPointData> TakeWorkPoint(const Ref<ZombieWgoData>& zombie, const Site& site) {
    const Ref<WgoData> builder = FirstRecordOf(site.builderId);
    const Ref<WorldData> world = MainGame::GetWorldData();
    Ref<GDPointData> taken;
    // Numbers run from 1 and the first unknown id ends the search, so a site's points must be
    // numbered without gaps: with 1, 2 and 4 defined, 4 is never reached.
    for (int number = 1; world; ++number) {
        const Ref<GDPointData> point = world->gdPointsData->GetGDPointDataById(Format(site.pointFormat, number));
        if (!point) break;
        // A value of 0 means free. Without a builder record no point counts as free, so the search
        // ends in the error below.
        if (builder && builder->GetGameResInt(point->Id()) == 0) {
            taken = point;
            break;
        }
    }
    if (!taken) {
        Log::Error("Can't find gd point for zombie on {0}", site.word);
        return nullptr;
    }
    // The builder is known to exist here, because a point is only taken when it does.
    builder->SetGameRes(taken->Id(), 1);
    zombie->GetGameResStr().Set(site.heldPointKey, taken->Id());
    return taken;
}

// Does nothing for a zombie without a held point, so a second call is harmless. The zombie's note
// is removed even when the builder record is not found.
void FreeHeldPoint(const Ref<ZombieWgoData>& zombie, const Site& site) {
    const std::string held = zombie->GameResStrIfMade().Get(site.heldPointKey);
    if (held.empty()) return;
    if (const Ref<WgoData> builder = FirstRecordOf(site.builderId)) builder->SetGameRes(held, 0);
    zombie->GetGameResStr().Remove(site.heldPointKey);
}

// The flag belongs to the craft in progress, not to the station: without a current craft nothing
// is written, and each new craft gets its own flag from QueueHeldCraft.
void SetWaitFlag(const Ref<WgoData>& station, const Site& site, float value) {
    if (const Ref<CraftParamsData> params = CurrentParams(station)) params->customRes->Set(site.waitFlag, value);
}

// The nearer of the pits' own graph and the yard's; a tie goes to the yard.
GraphMask ClayAndSandMask(Vector3 workPoint) {
    // The strict comparison settles ties: 2 against 5 picks SandClay, while 3 against 3, or two
    // missing graphs with endless distances, picks RuinedTemple.
    const bool pitIsNearer =
        DistanceToGraph(Graph::SandClay, workPoint) < DistanceToGraph(Graph::RuinedTemple, workPoint);
    return GraphMaskOf(static_cast<int>(pitIsNearer ? Graph::SandClay : Graph::RuinedTemple));
}

// Allows all movement graphs of the zone at once. When they add up to nothing, the zone's single
// navigation graph is used instead.
GraphMask SawmillMask(const Ref<ZombieWgoData>& zombie) {
    const Ref<WorldZoneData> zone = zombie->GetWorldZoneData();
    if (!zone) return NO_GRAPHS;
    GraphMask mask = NO_GRAPHS;
    for (const Graph graph : zone->MovementGraphs()) mask |= GraphMaskOf(static_cast<int>(graph));
    return mask != NO_GRAPHS ? mask : ZoneNavigationMask(zombie);
}

GraphMask ZoneNavigationMask(const Ref<ZombieWgoData>& zombie) {
    const Ref<WorldZoneData> zone = zombie->GetWorldZoneData();
    return zone ? GraphMaskOf(static_cast<int>(zone->navigationGraph)) : NO_GRAPHS;
}

namespace {

// A zombie that stands where it is sent has arrived; the scripts wait for the walk's event all the same.
void ArriveAtOnceIfThere(const Ref<ZombieWgoData>& zombie, MovementComponent::StartPathResult result,
                         const std::string& completeEvent) {
    if (result == MovementComponent::StartPathResult::AlreadyAtDestinationPoint) zombie->FireEvent(completeEvent);
}

}  // namespace

// The event name is passed on without being moved from, because it is needed again when the zombie
// is already at its destination.
void ZoneWalk(const Ref<ZombieWgoData>& zombie, Vector3 to, GraphMask mask, std::string completeEvent) {
    const MovementComponent::StartPathResult result =
        zombie->GetMovementComponent()->StartPath(to, mask, zombie->WorldId(), WALK_SPEED, completeEvent);
    ArriveAtOnceIfThere(zombie, result, completeEvent);
}

// Unlike ZoneWalk, this takes no mask: it asks for GDGraph movement and gives the point's own
// scene for both scene arguments.
void PointWalk(const Ref<ZombieWgoData>& zombie, const Ref<GDPointData>& point, std::string completeEvent) {
    const std::string sceneId = point->GameSceneDataId();
    const MovementComponent::StartPathResult result = zombie->GetMovementComponent()->StartPath(
        point->Position(), sceneId, sceneId, MovementType::GDGraph, WALK_SPEED, completeEvent);
    ArriveAtOnceIfThere(zombie, result, completeEvent);
}

Ref<GDPointData> ReturnPoint(const Ref<WgoData>& station, const Site& site) {
    const Ref<WgoData> owner = site.returnPointOwner ? FirstRecordOf(site.returnPointOwner) : station;
    return owner ? owner->GetGDPointData(site.returnPointId) : nullptr;
}

// The zombie is only checked for, not used: with no zombie linked, nothing is delivered and the
// craft stays as it is.
void FinishCraft(const Ref<WgoData>& station, const Site& site, std::string_view nodeName, bool startAnother) {
    if (!ZombieOfStation(station, site)) return;
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    if (!current) {
        Log::Error("Null CurrentCraftElement in {0}", nodeName);
        return;
    }
    const Ref<CraftDefBase> craftDef = current->Def();
    List<Ref<Item>> output;
    // The output is made while the craft is still current, since its definition comes from the
    // current element that is cleared below.
    if (craftDef && craftDef->outputItems)
        output = OutputItems::MakeOutput(craftDef->outputItems->MakePreOutput(station));
    const List<Ref<Inventory>> zoneStorages = ZoneStoragesBut(station);
    const bool isSawmill = &site == &SAWMILL;
    if (isSawmill) {
        const std::string logId = FirstChanceOutputId(craftDef);
        if (!logId.empty()) PutLogIntoRack(station, logId);
    }
    // For the sawmill, entry 0 never goes to the general storages; its log is handled by the rack
    // step above, which places one new item by id.
    for (int i = isSawmill ? 1 : 0; i < output.Count(); ++i) {
        if (output[i] && !output[i]->IsEmpty()) SpreadOver(zoneStorages, output[i]);
    }
    // Must come before queueing, as QueueHeldCraft does nothing while there is a current craft.
    craft->Clear();
    if (startAnother) QueueHeldCraft(station, site);
}

void QueueHeldCraft(const Ref<WgoData>& station, const Site& site) {
    const Ref<CraftComponent> craft = station ? station->GetCraftComponent() : nullptr;
    // A running craft is no error, so this returns silently; only an empty craft list is logged.
    if (!craft || craft->CurrentCraftElement()) return;
    const List<Ref<CraftDefBase>> crafts = craft->AvailableCrafts();
    if (crafts.IsEmpty()) {
        Log::Error("Zombie site [{0}] has no craft to start", station->id);
        return;
    }
    const std::string craftId = crafts.First()->id;
    const Ref<CraftParamsData> params =
        New<CraftParamsData>(craftId, station, CraftParamsData::CraftParamsType::Common, -1);
    // Both flags are set before the craft enters the queue, so it cannot start unheld.
    params->customRes->Set(site.waitFlag, 1.0f);
    params->customRes->Set(IGNORE_HANDLE_OUTPUT, 1.0f);
    craft->AddToQueue(New<CraftElement>(craftId, 1, params), false, -1);
}

// Reads the worker directly instead of through ZombieOfStation, so a station without a zombie
// gives false and logs nothing.
bool StartRoundOver(const Ref<WgoData>& station) {
    const Site* site = SiteOfStation(station);
    const Ref<ZombieWgoData> zombie = station ? As<ZombieWgoData>(station->Worker()) : nullptr;
    if (!site || !zombie) return false;
    // The walk is stopped before the point is given up, so the zombie is no longer heading for a
    // point that another may take.
    zombie->GetMovementComponent()->ForceStop();
    FreeHeldPoint(zombie, *site);
    zombie->FireEvent(site->endEvent);
    zombie->SetCaretakerPortableItem(Item::Empty());
    zombie->SetDefaultAnimState();
    station->SetGameRes(STUFF_DISABLED, 0);
    // True is returned even if this queues nothing, for instance because a craft is still current.
    QueueHeldCraft(station, *site);
    return true;
}

}  // namespace hollowmere::ZombieSiteWork
