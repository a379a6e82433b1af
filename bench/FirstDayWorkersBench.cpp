// The first day's yard with three hundred zombies at work in it: crafters, caretakers, quarrymen, transporters and
// porters, sixty of each, on ground that they can walk. The game boots, so bench/run gives it a process of its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "FirstDayGame.h"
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

using Clock = std::chrono::steady_clock;

constexpr std::string_view YARD_SCENE = "RuinedTemple";
constexpr std::string_view YARD_ZONE = "temple_yard";
constexpr int WORKERS_PER_ROLE = 60;
constexpr int SITES_PER_ROW = 20;
constexpr float SITE_SPACING = 6;   // between two sites of a row, and between rows
constexpr float FIRST_ROW_Z = -22;  // south of the yard's own buildings
// Stone from the chests, which the quarrymen fill again; a chest cannot hold the logs that other crafts need.
constexpr std::string_view BENCH_CRAFT = "stone_block";
constexpr int CRAFTS_PER_BENCH = 1'000;  // more than the benchmark can make
constexpr int SETTLING_FRAMES = 600;     // until every role has set out at least once
constexpr int TIMED_FRAMES = 1'200;      // twenty seconds of play
constexpr float GRAPH_HEIGHT = 1;
// The yard reaches this far south and to each side, so that the sites belong to it and its ground is walkable.
constexpr float YARD_SOUTH_EDGE = -48;
constexpr float YARD_HALF_WIDTH = 64;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Ref<GameSceneData> Yard() { return MainGame::GetWorldData()->GetGameSceneDataById(std::string(YARD_SCENE)); }

// Widens the yard to the south and walks its new ground, before anything stands there.
void WidenTheYard() {
    const Ref<WorldZoneData> zone = Yard()->GetWorldZoneDataById(std::string(YARD_ZONE));
    if (!zone) throw InvalidOperationException("The yard has no zone of its own");
    const Rect old = zone->wholeZoneRect;
    const float north = old.y + old.height;
    zone->wholeZoneRect = Rect(-YARD_HALF_WIDTH, YARD_SOUTH_EDGE, 2 * YARD_HALF_WIDTH, north - YARD_SOUTH_EDGE);
    const Vector3 center = Vector3::FromXZ(zone->wholeZoneRect.Center());
    GlobalNavigationManager::Instance()->InitRecastGraph(zone->navigationGraph, center, zone->wholeZoneRect.Size(),
                                                         false, GRAPH_HEIGHT, zone->navigationHoles);
}

class BusyWorkers {
public:
    explicit BusyWorkers(int perRole) : game(false) {
        game.BootToMenu();
        game.StartNewGame();
        FirstDayGame::PlacePlayerInTheYard();
        WidenTheYard();
        MainGame::Instance()->gameSave->knowledgeSystem->UnlockCraft(std::string(BENCH_CRAFT));
        // Quick crafts keep the caretakers on their way between chests and benches all the time.
        GameBalance::GetCraftDef(std::string(BENCH_CRAFT))->duration = New<MireExpression>("1");
        for (int site = 0; site < perRole; ++site) BuildSite(site);
        for (const Site& site : sites) PutWorkersOn(site);
        game.Step(SETTLING_FRAMES);
    }

    void Step() { game.Step(); }

    void Report(benchmark::State& state) const {
        const Ref<WorldZoneData> zone = Yard()->GetWorldZoneDataById(std::string(YARD_ZONE));
        state.counters["zombies"] = MainGame::GetZombieSystemData()->zombieOnSceneWgoIds.Count();
        state.counters["walking"] = workers.Sum(
            [](const Ref<ZombieWgoData>& zombie) { return zombie->GetMovementComponent()->IsMoving() ? 1 : 0; });
        state.counters["orders"] = zone->Orders().Count();
        state.counters["storages"] = zone->MultiInventoryWgoDatas().Count();
        state.counters["errors"] = FirstDayGame::LoggedErrors();
        state.counters["stone_stored"] = StoredCount("stone");
        state.counters["caretakers_out"] = workers.Sum([](const Ref<ZombieWgoData>& zombie) {
            return zombie->GetZombieType() == ZombieType::Caretaker &&
                           zombie->CaretakerState() != ZombieCaretakerState::OnStation
                       ? 1
                       : 0;
        });
    }

private:
    struct Site {
        Ref<WgoData> bench, post, quarry, transporterStation, porterPost;
    };

    // One site holds a chest of stone and one station of each role, each worked by its zombie.
    // One site holds a chest of stone and one station of each role.
    void BuildSite(int site) {
        const float x = (static_cast<float>(site % SITES_PER_ROW) - SITES_PER_ROW / 2.0f) * SITE_SPACING;
        const float z = FIRST_ROW_Z - SITE_SPACING * static_cast<float>(site / SITES_PER_ROW);
        const Ref<GameSceneData> yard = Yard();
        yard->AddWgoData("chest", {x + 3, 0, z})->GetInventory()->AddItemToInventory(New<Item>("stone", 20));
        Site built;
        built.bench = yard->AddWgoData("workbench", {x, 0, z});
        QueueCrafts(built.bench);
        built.post = yard->AddWgoData("zombie_supplier_station", {x + 1.5f, 0, z - 2});
        built.quarry = yard->AddWgoData("zombie_quarry", {x - 1.5f, 0, z - 3.5f});
        built.transporterStation = yard->AddWgoData("conveyor_transporter_station", {x + 3, 0, z - 3});
        built.porterPost = yard->AddWgoData("porter_station_carrier", {x + 1, 0, z - 4.5f});
        built.porterPost->SetGameRes(std::string(BENCH_CRAFT), 1);
        sites.push_back(built);
    }

    // Each zombie stands where the station's own handler puts it: the crafter on the bench's worker place, the others
    // at their station's point.
    void PutWorkersOn(const Site& site) {
        const Ref<ZombieWgoData> crafter = Place(CrafterPlaceAt(site.bench), "hammer");
        crafter->AttachToCraftWgoData(site.bench->UniqueId(), crafter->zombieItem, CrafterDockAt(site.bench));
        const Ref<ZombieWgoData> caretaker = Place(StationPointOf(site.post), {});
        caretaker->AttachToStationWgoData(site.post->UniqueId(), caretaker->zombieItem, nullptr);
        const Ref<ZombieWgoData> quarryman = Place(site.quarry->Position(), "pickaxe");
        quarryman->AttachToQuarryWgoData(site.quarry->UniqueId(), quarryman->zombieItem, nullptr);
        const Ref<ZombieWgoData> transporter = Place(StationPointOf(site.transporterStation), {});
        transporter->AttachToConveyorTransporterStationWgoData(site.transporterStation->UniqueId(),
                                                               transporter->zombieItem, nullptr);
        const Ref<ZombieWgoData> porter = Place(StationPointOf(site.porterPost), {});
        porter->AttachToPorterStation(site.porterPost->UniqueId(), porter->zombieItem, nullptr);
    }

    // The bench's worker place nearest to where the keeper would stand.
    static Ref<DockPointData> CrafterDockAt(const Ref<WgoData>& bench) {
        return bench->GetNearestDockPointData(bench->Position() + Vector3(0, 0, -1));
    }
    static Vector3 CrafterPlaceAt(const Ref<WgoData>& bench) {
        const Ref<DockPointData> dockPoint = CrafterDockAt(bench);
        return dockPoint ? bench->GetDockPointDataWorldPosition(dockPoint) : bench->Position();
    }

    static Vector3 StationPointOf(const Ref<WgoData>& station) {
        const Ref<GDPointData> point = station->GetGDPointData(StationInteractionHandler::STATION_POINT_ID);
        return point ? point->Position() : station->Position();
    }

    // A raised zombie put down in the yard, with the tool in its hand when one is named.
    Ref<ZombieWgoData> Place(Vector3 at, std::string tool) {
        const Ref<Item> body = New<Item>("body_zombie", 1);
        const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
        const Ref<ZombieWgoData> stored =
            zombies->CreateZombieDrop("zombie", at.x, 0, at.z, std::string(YARD_SCENE), body, "collar_copper", true);
        const Ref<ZombieWgoData> zombie = zombies->PutZombieFromStoreToGameScene(
            stored->UniqueId(), std::string(YARD_SCENE), at.x, 0, at.z, Direction::Down);
        if (!tool.empty()) {
            List<Ref<Item>> added;
            zombie->zombieItem->AddItemToInventory(New<Item>(std::move(tool), 1), added);
            zombie->EquipItemToMatchingSlot(added[0]);
        }
        workers.Add(zombie);
        return zombie;
    }

    static void QueueCrafts(const Ref<WgoData>& bench) {
        const auto params =
            New<CraftParamsData>(std::string(BENCH_CRAFT), bench, CraftParamsData::CraftParamsType::Common, -1);
        const List<Ref<NeedItemData>> needs = GameBalance::GetCraftDefBase(std::string(BENCH_CRAFT))->needItems;
        bench->GetCraftComponent()->AddToQueue(
            New<CraftElement>(std::string(BENCH_CRAFT), CRAFTS_PER_BENCH, needs, params));
    }

    static int StoredCount(std::string_view itemId) {
        const Ref<WorldZoneData> zone = Yard()->GetWorldZoneDataById(std::string(YARD_ZONE));
        return zone->MultiInventoryWgoDatas().Sum([&](const Ref<WgoData>& storage) {
            return storage->GetInventory()->Data()->GetTotalCountInInventory(itemId);
        });
    }

    FirstDayGame game;
    std::vector<Site> sites;
    List<Ref<ZombieWgoData>> workers;
};

// Goal: the logic of a frame at a median of 1 ms and a 99th percentile of 4 ms, with sixty workers of each role. The
// frame is the whole game's, undrawn; the run without workers is the same widened yard's own cost.
void FirstDayLogicFrameWith300Workers(benchmark::State& state) {
    BusyWorkers yard(static_cast<int>(state.range(0)));
    FrameTimes frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        yard.Step();
        frames.Add(MillisecondsSince(start));
    }
    state.counters["median_ms"] = frames.Median();
    state.counters["p99_ms"] = frames.Percentile(99);
    yard.Report(state);
}
BENCHMARK(FirstDayLogicFrameWith300Workers)
    ->ArgName("per_role")
    ->Arg(0)
    ->Arg(WORKERS_PER_ROLE)
    ->Iterations(TIMED_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
