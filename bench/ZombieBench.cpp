#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchVillage.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/files/FileSerializers.h"
#include "game/zombies/ZombieSystem.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

constexpr int ZOMBIES_ON_STATIONS = 300;
constexpr int STORED_BODIES = 1000;
constexpr int TREES = 3000;  // the rest of the world, the same in both saves
constexpr float TICK = 0.04f;

// Benches whose planks take long enough to stay under way for the whole benchmark, and bodies with organs of both
// skull kinds, a collar and a tool.
constexpr std::string_view BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: craftInventory}
  - {id: toolBeltInventory}
  - {id: body_zombie, itemGroupIds: [body, zombie], inventorySize: 20}
  - {id: heart, type: Heart, redSkulls: 1}
  - {id: brain, type: Brain, whiteSkulls: 1}
  - {id: bones, type: Bones, whiteSkulls: 1}
  - {id: collar_copper, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 4}
  - {id: hammer, type: Hammer, isTool: true, talentIds: [talent_orange], talentBonus: 1}
  - {id: wood, stackCount: 50}
  - {id: plank, stackCount: 50}
wgoDefs:
  - {id: zombie}
  - {id: tree}
  - {id: bench, interactionType: Craft, craftInventorySize: 10, canInsertZombie: true, talent: talent_orange}
talentDefs: [{id: talent_orange}]
craftDefs:
  - {id: plank, craftsIn: [bench], needItems: [wood], outputItems: plank, duration: 1000000000}
constDefs:
  - {id: zombie_craft_sub_ticks_count, type: Int, intValue: 3}
  - {id: max_cells_per_one_hit, type: Int, intValue: 3}
)";

Ref<Item> EquippedBody() {
    const Ref<Item> body = New<Item>("body_zombie", 1);
    for (const char* organ : {"heart", "brain", "bones"}) body->AddItemToInventory(New<Item>(organ, 1));
    body->AddItemToInventory(New<Item>("hammer", 1));
    return body;
}

// A village of trees, and with zombies a bench worked by a zombie crafter every few steps and a store of bodies.
struct ZombieVillage {
    explicit ZombieVillage(bool withZombies) {
        village = StartVillageGame(BALANCE, game);
        for (int i = 0; i < TREES; ++i) {
            village->AddWgoData("tree", {static_cast<float>(i % 100) * 2, 0, static_cast<float>(i / 100) * 2});
        }
        if (!withZombies) return;
        for (int i = 0; i < ZOMBIES_ON_STATIONS; ++i)
            PutCrafterAt({static_cast<float>(i % 30) * 4, 0, -4.0f * (1 + i / 30)});
        for (int i = 0; i < STORED_BODIES; ++i) StoreBody();
    }

    void PutCrafterAt(Vector3 place) {
        const Ref<WgoData> bench = village->AddWgoData("bench", place);
        bench->CraftInventory()->AddItemToInventory(New<Item>("wood", 50));
        const Ref<ZombieWgoData> stored = Zombies()->CreateZombieDrop("zombie", place.x, 0, place.z - 1, "Village",
                                                                      EquippedBody(), "collar_copper", true);
        const Ref<ZombieWgoData> zombie = Zombies()->PutZombieFromStoreToGameScene(
            stored->UniqueId(), "Village", place.x, 0, place.z - 1, Direction::Down);
        zombie->EquipItemToMatchingSlot(New<Inventory>(zombie->ZombieItem())->GetItemById("hammer"));
        zombie->AttachToCraftWgoData(bench->UniqueId(), zombie->zombieItem, {});
        StartCraftAt(bench, "plank");
    }

    void StoreBody() {
        Zombies()->CreateZombieDrop("zombie", 0, 0, 0, "Village", EquippedBody(), "collar_copper", true);
    }

    Ref<ZombieSystemData> Zombies() const { return game->gameSave->zombieSystemData; }

    int WorkingBenches() const {
        return village->wgoDataList.Sum([](const Ref<WgoData>& object) {
            return object->id == "bench" && object->GetCraftComponent()->IsStarted() ? 1 : 0;
        });
    }

    Ref<MainGame> game;
    Ref<GameSceneData> village;
    ZombieSystem system;
    Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(".dat");
};

// Allocations tell the cost of a save apart from the load of the machine.
benchmark::Counter AllocationsPerIteration(uint64_t countBefore) {
    return {static_cast<double>(AllocationCount() - countBefore), benchmark::Counter::kAvgIterations};
}

// Goal: under 0.3 ms for one tick.
void ZombieTickOf300ZombiesOnStations(benchmark::State& state) {
    ZombieVillage village(true);
    for (auto _ : state) village.system.CustomUpdate(TICK);
    state.counters["placed"] = village.Zombies()->zombieOnSceneWgoIds.Count();
    state.counters["working"] = village.WorkingBenches();
}
BENCHMARK(ZombieTickOf300ZombiesOnStations)->Unit(benchmark::kMicrosecond);

// Goal: writing and reading the save with the zombies takes at most 1.5 times as long as without them.
void SaveWrite(benchmark::State& state) {
    ZombieVillage village(state.range(0) != 0);
    size_t length = 0;
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) length = village.serializer->Serialize(village.game->gameSave).size();
    state.counters["bytes"] = static_cast<double>(length);
    state.counters["allocations"] = AllocationsPerIteration(allocationsBefore);
}
BENCHMARK(SaveWrite)->ArgName("zombies")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SaveRead(benchmark::State& state) {
    ZombieVillage village(state.range(0) != 0);
    const Bytes bytes = village.serializer->Serialize(village.game->gameSave);
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        FreeUnreferenced();
        benchmark::DoNotOptimize(village.serializer->Deserialize(TypeOf<GameSave>(), bytes));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["allocations"] = AllocationsPerIteration(allocationsBefore);
}
BENCHMARK(SaveRead)->ArgName("zombies")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
