#include "BusyYard.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchVillage.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/CraftDef.h"
#include "game/expressions/MireExpression.h"
#include "game/items/Item.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view YARD_SCENE = "RuinedTemple";
constexpr int STATION_EVERY = BusyYard::WORLD_OBJECTS / 500;  // 500 kitchen ranges, each with a craft under way
constexpr int OBJECTS_PER_UNLOADED_SCENE = 10'000;
constexpr float CLEARING = 8;  // no object within this many units of the player, who would walk into a tree
constexpr std::string_view LONG_CRAFT = "kitchen_perch";
// A cooking that outlasts the benchmark, so that all five hundred stay under way. A drawn yard's ranges show it as a
// bar of seven pixels a tick over their bubbles, so those take the longest craft the balance ships, 100 s at a tick
// every 5 s, which outlasts every drawn benchmark: a million ticks drew bars of seven million pixels across the screen.
constexpr std::string_view LONG_CRAFT_TICKS = "1000000";
constexpr std::string_view DRAWN_LONG_CRAFT_TICKS = "20";

// Point `index` of a square grid around the player, `spacing` units apart; past the square, rows go on northwards.
Vector3 GridPoint(int index, int side, float spacing) {
    const float x = (static_cast<float>(index % side) - side / 2.0f) * spacing;
    const float z = (static_cast<float>(index / side) - side / 2.0f) * spacing;
    return {x, 0, z};
}

bool IsInTheClearing(Vector3 point) { return Vector3::Distance(point, Vector3::ZERO) < CLEARING; }

int RunningCrafts() {
    return MainGame::Instance()->gameSave->craftSystemData->ActiveCrafts().Sum(
        [](const Ref<CraftComponent>& craft) { return craft->IsStarted() ? 1 : 0; });
}

}  // namespace

BusyYard::BusyYard(bool wantsWindow) : game(wantsWindow), drawn(wantsWindow) {
    game.BootToMenu();
    game.StartNewGame();
    FirstDayGame::PlacePlayerInTheYard();
}

void BusyYard::Fill(int unloadedObjects, const KeptClear& keptClear) {
    const std::string_view ticks = drawn ? DRAWN_LONG_CRAFT_TICKS : LONG_CRAFT_TICKS;
    GameBalance::GetCraftDef(std::string(LONG_CRAFT))->duration = New<MireExpression>(std::string(ticks));
    const Clock::time_point fillStart = Clock::now();
    FillTheYard(keptClear);
    fillSeconds = std::chrono::duration<double>(Clock::now() - fillStart).count();
    AddUnloadedScenes(unloadedObjects);
}

Ref<GameSceneData> BusyYard::Yard() { return MainGame::GetWorldData()->GetGameSceneDataById(std::string(YARD_SCENE)); }

void BusyYard::ReportWorld(benchmark::State& state) const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    int objects = 0;
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) objects += scene->wgoDataList.Count();
    state.counters["objects"] = objects;
    state.counters["drops"] = Yard()->droppedItems.Count();
    state.counters["crafts"] = RunningCrafts();
    state.counters["fill_s"] = fillSeconds;
}

void BusyYard::FillTheYard(const KeptClear& keptClear) {
    const Ref<GameSceneData> yard = Yard();
    const auto isFree = [&](Vector3 place) { return !IsInTheClearing(place) && !(keptClear && keptClear(place)); };
    constexpr int SIDE = 102;  // a few more places than objects, for the clearing
    // Added as the game adds many objects at once, a conveyor preset's pieces for one: each view waits for the chunks
    // to say whether it is in sight, so that only those in sight build their parts, as in a yard read from a save.
    // Shown at once, every view would build its parts and, hidden by the next check, leave them idle in the pool.
    constexpr bool RECHECK_VISIBILITY = true;
    int added = 0;
    for (int index = 0; added < WORLD_OBJECTS; ++index) {
        const Vector3 place = GridPoint(index, SIDE, 2);
        if (!isFree(place)) continue;
        if (added % STATION_EVERY == 0) {
            StartCraftAt(yard->AddWgoData("kitchen_oven", place, {}, RECHECK_VISIBILITY), std::string(LONG_CRAFT));
        } else {
            yard->AddWgoData(added % 2 ? "tree" : "stone", place, {}, RECHECK_VISIBILITY);
        }
        ++added;
    }
    int dropped = 0;
    for (int index = 0; dropped < DROPS; ++index) {
        const Vector3 place = GridPoint(index, 34, 6) + Vector3{1, 0, 1};
        if (!isFree(place)) continue;
        yard->AddDrop(New<Item>(dropped % 2 ? "wood" : "stone", 1), place);
        ++dropped;
    }
}

void BusyYard::AddUnloadedScenes(int objects) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    for (int sceneNumber = 1; objects > 0; ++sceneNumber) {
        const auto scene =
            Read<Ref<GameSceneData>>(ParseYaml(Format("{{id: FarMeadow{}}}", sceneNumber), "bench.yaml"));
        scene->PrepareForGame(world->Cache());
        world->AddGameSceneData(scene);
        for (int index = 0; index < OBJECTS_PER_UNLOADED_SCENE && objects > 0; ++index, --objects) {
            scene->AddWgoData(index % 2 ? "tree" : "stone", GridPoint(index, 100, 2));
        }
    }
}

}  // namespace hollowmere
