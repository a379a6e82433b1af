#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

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
// Without zombies the benches may still stand, their planks under way, as the player left them.
struct ZombieVillage {
    explicit ZombieVillage(bool withZombies, bool withBenches = false) {
        village = StartVillageGame(BALANCE, game);
        for (int i = 0; i < TREES; ++i) {
            village->AddWgoData("tree", {static_cast<float>(i % 100) * 2, 0, static_cast<float>(i / 100) * 2});
        }
        if (withZombies) {
            AddZombiesAndBodies();
        } else if (withBenches) {
            for (int i = 0; i < ZOMBIES_ON_STATIONS; ++i) StartCraftAt(AddBenchAt(BenchPlace(i)), "plank");
        }
    }

    static Vector3 BenchPlace(int index) {
        return {static_cast<float>(index % 30) * 4, 0, -4.0f * static_cast<float>(1 + index / 30)};
    }

    void AddZombiesAndBodies() {
        for (int i = 0; i < ZOMBIES_ON_STATIONS; ++i) PutCrafterAt(BenchPlace(i));
        for (int i = 0; i < STORED_BODIES; ++i) StoreBody();
    }

    Ref<WgoData> AddBenchAt(Vector3 place) {
        const Ref<WgoData> bench = village->AddWgoData("bench", place);
        bench->CraftInventory()->AddItemToInventory(New<Item>("wood", 50));
        return bench;
    }

    void PutCrafterAt(Vector3 place) {
        const Ref<WgoData> bench = AddBenchAt(place);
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

// Goal: under 0.3 ms for one tick.
void ZombieTickOf300ZombiesOnStations(benchmark::State& state) {
    ZombieVillage village(true);
    for (auto _ : state) village.system.CustomUpdate(TICK);
    state.counters["placed"] = village.Zombies()->zombieOnSceneWgoIds.Count();
    state.counters["working"] = village.WorkingBenches();
}
BENCHMARK(ZombieTickOf300ZombiesOnStations)->Unit(benchmark::kMicrosecond);

// Two villages alike but for the zombies and their bodies, as play made them. Both saves are written or read in turn
// within one run, so that a busy machine slows both alike. With `benchesInBoth` the village without zombies keeps
// the benches too, planks under way, so that the zombies, their bodies and equipment are all that differs.
struct SavesWithAndWithoutZombies {
    explicit SavesWithAndWithoutZombies(bool benchesInBoth) : withoutZombies(false, benchesInBoth) {
        FreeUnreferenced();  // what building the villages let go of, so that no turn pays for freeing it
        without.bytes = withoutZombies.serializer->Serialize(withoutZombies.game->gameSave);
        with.bytes = withZombies.serializer->Serialize(withZombies.game->gameSave);
    }

    struct Save {
        Bytes bytes;
        std::vector<double> seconds;  // of each turn
        uint64_t allocations = 0;
    };

    // Times one step for the save, counting what it asks of memory. Freeing what the step left is part of it.
    template <class Step>
    void Time(Save& save, Step step) {
        const uint64_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        step(save);
        FreeUnreferenced();
        save.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        save.allocations += AllocationCount() - allocationsBefore;
    }

    // The ratio is the median of the turns' own ratios, so that a turn that the machine slowed weighs no more than
    // any other.
    double MedianRatio() const {
        std::vector<double> ratios;
        for (size_t i = 0; i < with.seconds.size() && i < without.seconds.size(); ++i) {
            ratios.push_back(with.seconds[i] / without.seconds[i]);
        }
        return Median(std::move(ratios));
    }

    static double Median(std::vector<double> values) {
        if (values.empty()) return 0;
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    }

    void Report(benchmark::State& state) const {
        const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["without_ms"] = Median(without.seconds) * 1e3;
        state.counters["with_ms"] = Median(with.seconds) * 1e3;
        state.counters["ratio"] = MedianRatio();
        state.counters["without_allocations"] = static_cast<double>(without.allocations) / iterations;
        state.counters["with_allocations"] = static_cast<double>(with.allocations) / iterations;
        state.counters["without_bytes"] = static_cast<double>(without.bytes.size());
        state.counters["with_bytes"] = static_cast<double>(with.bytes.size());
    }

    ZombieVillage withoutZombies;
    ZombieVillage withZombies{true};
    Save without;
    Save with;
};

// Goal: writing the save with the zombies takes at most 1.5 times as long as without them (`ratio`). The time of an
// iteration is that of both writes.
void SaveWriteWithAndWithoutZombies(benchmark::State& state) {
    FreeUnreferenced();  // what an earlier benchmark let go of, so that both villages are built in memory alike
    SavesWithAndWithoutZombies saves(state.range(0) != 0);
    const auto writer = [](const ZombieVillage& village) {
        return [&village](auto&) { benchmark::DoNotOptimize(village.serializer->Serialize(village.game->gameSave)); };
    };
    for (auto _ : state) {
        saves.Time(saves.without, writer(saves.withoutZombies));
        saves.Time(saves.with, writer(saves.withZombies));
    }
    saves.Report(state);
}
BENCHMARK(SaveWriteWithAndWithoutZombies)->ArgName("benchesInBoth")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Goal: reading the save with the zombies takes at most 1.5 times as long as without them (`ratio`). Each read
// counts freeing its own graph. The time of an iteration is that of both reads.
void SaveReadWithAndWithoutZombies(benchmark::State& state) {
    FreeUnreferenced();
    SavesWithAndWithoutZombies saves(state.range(0) != 0);
    const Ref<GraphBinaryFileSerializer>& serializer = saves.withZombies.serializer;
    const auto reader = [&](const SavesWithAndWithoutZombies::Save& save) {
        benchmark::DoNotOptimize(serializer->Deserialize(TypeOf<GameSave>(), save.bytes));
    };
    for (auto _ : state) {
        saves.Time(saves.without, reader);
        saves.Time(saves.with, reader);
    }
    saves.Report(state);
}
BENCHMARK(SaveReadWithAndWithoutZombies)->ArgName("benchesInBoth")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
