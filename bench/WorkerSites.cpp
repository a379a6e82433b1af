/*
 * Fills the south of a running game's yard with rows of work sites and puts five zombies to work
 * at each. The constructor fixes the order: the yard is widened first, the craft is unlocked and
 * shortened next, then all sites are built, and only then are workers attached, so that the
 * stations stand before the first zombie comes. BuildSite records a site's stations in `sites`,
 * PutWorkersOn reads them from there, and Place collects the zombies in `workers`, which Report
 * counts from.
 */
#include "WorkerSites.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/Orders.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/StationInteractionHandler.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

constexpr std::string_view YARD_SCENE = "RuinedTemple";
constexpr std::string_view YARD_ZONE = "temple_yard";
constexpr int SITES_PER_ROW = 20;
constexpr float SITE_SPACING = 6;   // between two sites of a row, and between rows
constexpr float FIRST_ROW_Z = -22;  // south of the yard's own buildings
// Stone from the chests, which the quarrymen fill again; a chest cannot hold the logs that other crafts need.
constexpr std::string_view BENCH_CRAFT = "stone_block";
constexpr int CRAFTS_PER_BENCH = 1'000;  // more than a benchmark can make
constexpr float GRAPH_HEIGHT = 1;
// The yard reaches this far south and to each side, so that the sites belong to it and its ground is walkable.
constexpr float YARD_SOUTH_EDGE = -48;
// A row of 20 sites runs from x = -60 to x = 54. With the quarry at x - 1.5 and the chest at x + 3
// it takes -61.5 to 57, which fits between -64 and 64.
constexpr float YARD_HALF_WIDTH = 64;
// The northern edge of the ground the sites take, a little north of their first row.
constexpr float SITES_NORTH_EDGE = FIRST_ROW_Z + 4;

Ref<GameSceneData> Yard() { return MainGame::GetWorldData()->GetGameSceneDataById(std::string(YARD_SCENE)); }

Ref<WorldZoneData> YardZone() { return Yard()->GetWorldZoneDataById(std::string(YARD_ZONE)); }

// Widens the yard to the south and walks its new ground, before anything stands there.
void WidenTheYard() {
    const Ref<WorldZoneData> zone = YardZone();
    if (!zone) throw InvalidOperationException("The yard has no zone of its own");
    const Rect old = zone->wholeZoneRect;
    // Keeps the northern edge and sets the other three; the rect's y is the world's z. An old rect
    // from y = -20 with a height of 50 has its north at 30, so the new height is 30 + 48 = 78.
    const float north = old.y + old.height;
    zone->wholeZoneRect = Rect(-YARD_HALF_WIDTH, YARD_SOUTH_EDGE, 2 * YARD_HALF_WIDTH, north - YARD_SOUTH_EDGE);
    const Vector3 center = Vector3::FromXZ(zone->wholeZoneRect.Center());
    // Takes its center and size from the new rect, so it has to come after the rect is replaced.
    GlobalNavigationManager::Instance()->InitRecastGraph(zone->navigationGraph, center, zone->wholeZoneRect.Size(),
                                                         false, GRAPH_HEIGHT, zone->navigationHoles);
}

// The bench's worker place nearest to where the keeper would stand.
Ref<DockPointData> CrafterDockAt(const Ref<WgoData>& bench) {
    return bench->GetNearestDockPointData(bench->Position() + Vector3(0, 0, -1));
}

// A bench without a dock point gives its own position, so the crafter still gets a place to stand.
Vector3 CrafterPlaceAt(const Ref<WgoData>& bench) {
    const Ref<DockPointData> dockPoint = CrafterDockAt(bench);
    return dockPoint ? bench->GetDockPointDataWorldPosition(dockPoint) : bench->Position();
}

Vector3 StationPointOf(const Ref<WgoData>& station) {
    // The point is looked up by the id that the station handler itself uses; a station without one
    // gives its own position.
    const Ref<GDPointData> point = station->GetGDPointData(StationInteractionHandler::STATION_POINT_ID);
    return point ? point->Position() : station->Position();
}

void QueueCrafts(const Ref<WgoData>& bench) {
    const auto params =
        New<CraftParamsData>(std::string(BENCH_CRAFT), bench, CraftParamsData::CraftParamsType::Common, -1);
    const List<Ref<NeedItemData>> needs = GameBalance::GetCraftDefBase(std::string(BENCH_CRAFT))->needItems;
    // One queue element carries the whole count, instead of a thousand elements of one block each.
    // Its needs are read from the craft's definition, so they follow the balance.
    bench->GetCraftComponent()->AddToQueue(
        New<CraftElement>(std::string(BENCH_CRAFT), CRAFTS_PER_BENCH, needs, params));
}

int StoredCount(std::string_view itemId) {
    return YardZone()->MultiInventoryWgoDatas().Sum(
        [&](const Ref<WgoData>& storage) { return storage->GetInventory()->Data()->GetTotalCountInInventory(itemId); });
}

}  // namespace

WorkerSites::WorkerSites(int siteCount) {
    WidenTheYard();
    MainGame::Instance()->gameSave->knowledgeSystem->UnlockCraft(std::string(BENCH_CRAFT));
    // Quick crafts keep the caretakers on their way between chests and benches all the time.
    GameBalance::GetCraftDef(std::string(BENCH_CRAFT))->duration = New<MireExpression>("1");
    // Four rows, or 80 sites, fit into the widened yard. A fifth row would lie at z = -46 and its
    // porter's posts at -50.5, beyond YARD_SOUTH_EDGE.
    for (int site = 0; site < siteCount; ++site) BuildSite(site);
    for (const Site& site : sites) PutWorkersOn(site);
}

bool WorkerSites::Covers(Vector3 point) {
    // The edges count as covered and the height is ignored: (0, 0, -18) is covered, (0, 0, -17) is
    // not.
    return std::abs(point.x) <= YARD_HALF_WIDTH && point.z >= YARD_SOUTH_EDGE && point.z <= SITES_NORTH_EDGE;
}

void WorkerSites::Report(benchmark::State& state) const {
    // Taken from the whole game, while the walking zombies and the caretakers below are counted
    // among those that Place put down.
    state.counters["zombies"] = MainGame::GetZombieSystemData()->zombieOnSceneWgoIds.Count();
    state.counters["walking"] = workers.Sum(
        [](const Ref<ZombieWgoData>& zombie) { return zombie->GetMovementComponent()->IsMoving() ? 1 : 0; });
    state.counters["orders"] = YardZone()->Orders().Count();
    state.counters["storages"] = YardZone()->MultiInventoryWgoDatas().Count();
    state.counters["stone_stored"] = StoredCount("stone");
    state.counters["caretakers_out"] = workers.Sum([](const Ref<ZombieWgoData>& zombie) {
        // Any state other than OnStation counts as out, whatever the caretaker is doing there.
        return zombie->GetZombieType() == ZombieType::Caretaker &&
                       zombie->CaretakerState() != ZombieCaretakerState::OnStation
                   ? 1
                   : 0;
    });
}

void WorkerSites::BuildSite(int site) {
    // Site 0 lies at x = -60, z = -22. Site 25 is the sixth of the second row: 25 % 20 = 5 gives x
    // = (5 - 10) * 6 = -30, and the whole division 25 / 20 = 1 gives z = -28.
    const float x = (static_cast<float>(site % SITES_PER_ROW) - SITES_PER_ROW / 2.0f) * SITE_SPACING;
    const float z = FIRST_ROW_Z - SITE_SPACING * static_cast<float>(site / SITES_PER_ROW);
    const Ref<GameSceneData> yard = Yard();
    // The chest is not kept in the Site, since no worker is attached to it; the zone's storages
    // are what StoredCount sums over.
    yard->AddWgoData("chest", {x + 3, 0, z})->GetInventory()->AddItemToInventory(New<Item>("stone", 20));
    Site built;
    built.bench = yard->AddWgoData("workbench", {x, 0, z});
    QueueCrafts(built.bench);
    // The stations' offsets span 4.5 units in x and in z, less than SITE_SPACING, so neighboring
    // sites do not run into each other.
    built.post = yard->AddWgoData("zombie_supplier_station", {x + 1.5f, 0, z - 2});
    built.quarry = yard->AddWgoData("zombie_quarry", {x - 1.5f, 0, z - 3.5f});
    built.transporterStation = yard->AddWgoData("conveyor_transporter_station", {x + 3, 0, z - 3});
    built.porterPost = yard->AddWgoData("porter_station_carrier", {x + 1, 0, z - 4.5f});
    built.porterPost->SetGameRes(std::string(BENCH_CRAFT), 1);
    sites.push_back(built);
}

// Each zombie stands where the station's own handler puts it: the crafter on the bench's worker place, the others at
// their station's point.
void WorkerSites::PutWorkersOn(const Site& site) {
    const Ref<ZombieWgoData> crafter = Place(CrafterPlaceAt(site.bench), "hammer");
    // The dock point is found by the same look-up that gave the crafter its place, so the two
    // agree.
    crafter->AttachToCraftWgoData(site.bench->UniqueId(), crafter->zombieItem, CrafterDockAt(site.bench));
    const Ref<ZombieWgoData> caretaker = Place(StationPointOf(site.post), {});
    caretaker->AttachToStationWgoData(site.post->UniqueId(), caretaker->zombieItem, nullptr);
    // The quarryman is put at the quarry's own position, without looking for a station point.
    const Ref<ZombieWgoData> quarryman = Place(site.quarry->Position(), "pickaxe");
    quarryman->AttachToQuarryWgoData(site.quarry->UniqueId(), quarryman->zombieItem, nullptr);
    const Ref<ZombieWgoData> transporter = Place(StationPointOf(site.transporterStation), {});
    transporter->AttachToConveyorTransporterStationWgoData(site.transporterStation->UniqueId(), transporter->zombieItem,
                                                           nullptr);
    const Ref<ZombieWgoData> porter = Place(StationPointOf(site.porterPost), {});
    porter->AttachToPorterStation(site.porterPost->UniqueId(), porter->zombieItem, nullptr);
}

Ref<ZombieWgoData> WorkerSites::Place(Vector3 at, std::string tool) {
    const Ref<Item> body = New<Item>("body_zombie", 1);
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    // A zombie is first created in the store and then put into the scene by its unique id, so the
    // two calls cannot be swapped. The height of `at` is not used: both get 0.
    const Ref<ZombieWgoData> stored =
        zombies->CreateZombieDrop("zombie", at.x, 0, at.z, std::string(YARD_SCENE), body, "collar_copper", true);
    const Ref<ZombieWgoData> zombie = zombies->PutZombieFromStoreToGameScene(
        stored->UniqueId(), std::string(YARD_SCENE), at.x, 0, at.z, Direction::Down);
    if (!tool.empty()) {
        List<Ref<Item>> added;
        zombie->zombieItem->AddItemToInventory(New<Item>(std::move(tool), 1), added);
        // Equips the item that the inventory reports as added, not the one handed to it. This
        // relies on the body having taken the tool, so that `added` is not empty.
        zombie->EquipItemToMatchingSlot(added[0]);
    }
    workers.Add(zombie);
    return zombie;
}

}  // namespace hollowmere
