/*
 * Times what the zombies decide: a tick of 300 workers in five roles, and one caretaker's choices
 * among many orders and storages. Both benchmarks set up a WorkYard, which starts a village game,
 * swaps its scenes for one with a yard zone, and offers helpers to add chests and zombies. A
 * station is added before the zombie that works there, because attaching takes the station's
 * unique id.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchVillage.h"
#include "game/crafting/Orders.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombiePorterSystem.h"
#include "game/zombies/ZombieSystem.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"

namespace hollowmere {
namespace {

constexpr float TICK = 0.04f;               // the zombies' update group
constexpr int TICKS_PER_PORTER_CHECK = 50;  // the porters look for a load every 2 s
constexpr int ORDERS = 500;
constexpr int STORAGES = 200;

// A yard with benches, chests, caretakers' posts, quarries, transporter and porter stations. The yard has no
// navigation, so every walk fails and is tried again each second, as a walk to a far target would.
constexpr std::string_view BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: craftInventory}
  - {id: toolBeltInventory}
  - {id: body_zombie, itemGroupIds: [body, zombie], inventorySize: 20}
  - {id: collar_copper, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 4}
  - {id: hammer, type: Hammer, isTool: true, talentIds: [talent_orange], talentBonus: 1}
  - {id: pickaxe, type: Pickaxe, isTool: true, talentIds: [talent_orange], talentBonus: 1}
  - {id: wood, stackCount: 50}
  - {id: stone, stackCount: 50}
  - {id: plank, stackCount: 50}
  - {id: fake_porter_slot_filler}
wgoDefs:
  - {id: zombie}
  - {id: zombie_assistant}
  - {id: chest, inventorySize: 20, openInMultiInventory: true}
  - {id: bench, interactionType: Craft, craftInventorySize: 10, canInsertZombie: true, talent: talent_orange}
  - {id: post, interactionType: Station, canInsertZombie: true}
  - {id: quarry, interactionType: ZombieCarrier, toolAction: Pickaxe, canInsertZombie: true, craftInventorySize: 4}
  - {id: transporter_station, interactionType: ConveyorTransporterStation, canInsertZombie: true}
  - {id: porter_post, interactionType: PorterStation, canInsertZombie: true}
talentDefs: [{id: talent_orange}]
worldZoneDefs: [{id: yard}]
porterStationDefs: [{id: porter_post, items: [plank], targetWorldZone: yard}]
craftDefs:
  - {id: plank, craftsIn: [bench], needItems: [wood=5], outputItems: plank, duration: 1000000000}
  - {id: stone, craftsIn: [quarry], outputItems: stone, duration: 1000000000, talentLock: 0}
constDefs:
  - {id: zombie_craft_sub_ticks_count, type: Int, intValue: 3}
  - {id: max_cells_per_one_hit, type: Int, intValue: 3}
  - {id: zombie_caretaker_picking_up_time, type: String, stringValue: "0.5"}
)";

// The rect covers x from -10 to 410 and z from -400 to 20. What the benchmarks place lies within
// it, down to the lone bench at (100, -100); an object beyond it would not belong to the yard.
constexpr std::string_view YARD = "{id: Village, worldZones: [{id: yard, wholeZoneRect: [-10, -400, 420, 420]}]}";

Ref<GameSceneData> StartYard(Ref<MainGame>& game) {
    // Also fills `game`, which is read right after.
    const Ref<GameSceneData> village = StartVillageGame(BALANCE, game);
    const Ref<WorldData> world = game->gameSave->worldData;
    // The yard's scene replaces those of the started game, and the world is prepared only once the
    // new scene is in. The result is then fetched by id, since `village` is a scene that the world
    // no longer lists.
    world->gameSceneDataList.Clear();
    world->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml(YARD)));
    world->PrepareForGame();
    return world->GetGameSceneDataById("Village");
}

struct WorkYard {
    // The game starts in the constructor's body, so both zombie systems below are constructed
    // before there is a game.
    WorkYard() { village = StartYard(game); }

    Ref<ZombieSystemData> Zombies() const { return game->gameSave->zombieSystemData; }

    // Creates the zombie in the store and then puts it into the scene by its unique id. A null
    // tool leaves it with empty hands, as for caretakers, transporters and porters.
    Ref<ZombieWgoData> PlaceZombie(Vector3 at, const char* tool) {
        const Ref<Item> body = New<Item>("body_zombie", 1);
        if (tool) body->AddItemToInventory(New<Item>(tool, 1));
        const Ref<ZombieWgoData> stored =
            Zombies()->CreateZombieDrop("zombie", at.x, 0, at.z, "Village", body, "collar_copper", true);
        const Ref<ZombieWgoData> zombie =
            Zombies()->PutZombieFromStoreToGameScene(stored->UniqueId(), "Village", at.x, 0, at.z, Direction::Down);
        // The tool went into the body before the zombie was made from it, so it is looked up again
        // by id in the zombie's own item.
        if (tool) zombie->EquipItemToMatchingSlot(New<Inventory>(zombie->ZombieItem())->GetItemById(tool));
        return zombie;
    }

    Ref<WgoData> AddChest(Vector3 at, const char* itemId, int count) {
        const Ref<WgoData> chest = village->AddWgoData("chest", at);
        // With a null item the chest stays empty and the count is ignored.
        if (itemId) chest->GetInventory()->AddItemToInventory(New<Item>(itemId, count));
        return chest;
    }

    // As many at each kind of work; the crafters' benches lack wood, so the caretakers have orders to serve.
    void FillWithMixedWorkers(int perRole) {
        for (int i = 0; i < perRole; ++i) {
            // Groups stand in rows of 20, six units apart. For i = 25, x = (25 % 20) * 6 = 30 and
            // z = -6 * (1 + 25 / 20) = -12. A group reaches 5 units in x and in z, so it stays
            // clear of the next one.
            const float x = static_cast<float>(i % 20) * 6;
            const float z = -6.0f * static_cast<float>(1 + i / 20);
            // Twenty wood is enough for four planks at five each, so there is something to bring
            // to the bench.
            AddChest({x + 3, 0, z}, "wood", 20);
            const Ref<WgoData> bench = village->AddWgoData("bench", {x, 0, z});
            PlaceZombie({x, 0, z - 1}, "hammer")->AttachToCraftWgoData(bench->UniqueId(), {}, {});
            StartCraftAt(bench, "plank");
            const Ref<WgoData> post = village->AddWgoData("post", {x + 1, 0, z - 2});
            PlaceZombie({x + 1, 0, z - 3}, nullptr)->AttachToStationWgoData(post->UniqueId(), {}, {});
            const Ref<WgoData> quarry = village->AddWgoData("quarry", {x + 2, 0, z - 4});
            PlaceZombie({x + 2, 0, z - 5}, "pickaxe")->AttachToQuarryWgoData(quarry->UniqueId(), {}, {});
            const Ref<WgoData> station = village->AddWgoData("transporter_station", {x + 4, 0, z - 2});
            PlaceZombie({x + 4, 0, z - 3}, nullptr)
                ->AttachToConveyorTransporterStationWgoData(station->UniqueId(), {}, {});
            const Ref<WgoData> porterPost = village->AddWgoData("porter_post", {x + 5, 0, z - 4});
            // Chooses planks, the one item that the post's station definition lists, before the
            // porter is attached.
            porterPost->SetGameRes("plank", 1);
            PlaceZombie({x + 5, 0, z - 5}, nullptr)->AttachToPorterStation(porterPost->UniqueId(), {}, {});
        }
    }

    Ref<MainGame> game;
    Ref<GameSceneData> village;
    ZombieSystem zombies;
    ZombiePorterSystem porters;
};

// The zombies' own logic in a yard without ground to walk; the frame goal is measured in the first day's yard by
// FirstDayLogicFrameWith300Workers.
void ZombieFrameOf300WorkersOfMixedRoles(benchmark::State& state) {
    WorkYard yard;
    // Sixty for each of the five roles makes the 300 workers.
    yard.FillWithMixedWorkers(60);
    int tick = 0;
    for (auto _ : state) {
        yard.zombies.CustomUpdate(TICK);
        // Fifty ticks of 0.04 s make the 2 s handed to the porters, so TICK,
        // TICKS_PER_PORTER_CHECK and this step have to change together. The first check comes with
        // tick 50, not at the start.
        if (++tick % TICKS_PER_PORTER_CHECK == 0) yard.porters.CustomUpdate(2.0f);
    }
    state.counters["zombies"] = yard.Zombies()->zombieOnSceneWgoIds.Count();
    const Ref<WorldZoneData> zone = yard.game->gameSave->worldData->GetWorldZoneDataById("yard");
    state.counters["orders"] = zone ? zone->Orders().Count() : 0;
}
BENCHMARK(ZombieFrameOf300WorkersOfMixedRoles)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("p99",
                        [](const std::vector<double>& runs) {
                            // Sorts a copy, since the runs are passed as const. With 20
                            // repetitions the index is 0.99 * 19 = 18.81, cut to 18: the second
                            // slowest run, so one outlier does not set the figure. The values are
                            // the averages of whole repetitions, not the times of single ticks.
                            std::vector<double> sorted = runs;
                            std::sort(sorted.begin(), sorted.end());
                            return sorted[static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
                        })
    ->Repetitions(20);

// Goal (release build): one caretaker's choice of order and of a storage for its load under 20 us.
void CaretakerChoiceAmong500OrdersAnd200Storages(benchmark::State& state) {
    WorkYard yard;
    // Ten rows of 20 chests, three units apart: the last, with index 199, stands at x = 57, z =
    // -30.
    for (int i = 0; i < STORAGES; ++i)
        yard.AddChest({static_cast<float>(i % 20) * 3, 0, -3.0f * static_cast<float>(1 + i / 20)}, "wood", 20);
    const Ref<WgoData> bench = yard.village->AddWgoData("bench", {100, 0, -100});
    const Ref<ZombieWgoData> crafter = yard.PlaceZombie({100, 0, -101}, "hammer");
    crafter->AttachToCraftWgoData(bench->UniqueId(), {}, {});
    // The zone comes from the bench's place, so the bench has to stand within the yard's rect.
    const Ref<WorldZoneData> zone = bench->GetWorldZoneData();
    // All orders ask for one wood for the same crafter, and each chest holds wood that could serve
    // them.
    for (int i = 0; i < ORDERS; ++i) zone->PlaceNewOrder(New<DeliveryOrder>(crafter->UniqueId(), New<Item>("wood", 1)));
    const Ref<WgoData> post = yard.village->AddWgoData("post", {50, 0, -50});
    const Ref<ZombieWgoData> caretaker = yard.PlaceZombie({50, 0, -51}, nullptr);
    caretaker->AttachToStationWgoData(post->UniqueId(), {}, {});
    // Put in the caretaker's hands before the loop, because the second timed call seeks a storage
    // for what it carries.
    caretaker->SetCaretakerPortableItem(New<Item>("plank", 5));
    for (auto _ : state) {
        // Only the choice is timed: the code does not act on the order or on the storage that it
        // gets.
        benchmark::DoNotOptimize(zone->GetOrderForCaretaker(caretaker));
        benchmark::DoNotOptimize(
            ZombieCaretakerRole(*caretaker).CaretakerGetNearestInventoryWithSpaceForPortableItem());
    }
    // Read from the zone rather than from the constants, so that the counters show how many orders
    // and storages the choice really had before it.
    state.counters["orders"] = zone->Orders().Count();
    state.counters["storages"] = zone->MultiInventoryWgoDatas().Count();
}
BENCHMARK(CaretakerChoiceAmong500OrdersAnd200Storages)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollowmere
