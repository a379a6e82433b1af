/*
 * Times the building of scenes from content templates, and look-ups in the world that comes of it.
 * BenchWorld parses one template of 10,000 graves for each scene; Build then instantiates each
 * template, turns its content into a scene of the current save and destroys the instance. Clear
 * installs a new save and belongs before each Build, which would otherwise add the same scenes to
 * a world that has them.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/Template.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {
namespace {

// A square of objects one unit apart, tiled by square zones.
constexpr int OBJECTS_PER_SIDE = 100;
// Gives 10 by 10 zones in a scene. It has to divide OBJECTS_PER_SIDE, or the last zones would
// reach past the objects.
constexpr int ZONE_SIDE = 10;

// Used for the definitions in ActivateBalance and for the content in MakeContent, so that the
// zones of a scene find their definitions.
std::string ZoneId(int x, int z) { return Format("zone_{}_{}", x, z); }

void ActivateBalance() {
    std::string yaml = "itemDefs: [{id: inventory}, {id: craftInventory}]\n";
    yaml += "wgoDefs: [{id: grave, quality: 1}]\nworldZoneDefs:\n";
    for (int x = 0; x < OBJECTS_PER_SIDE; x += ZONE_SIDE) {
        for (int z = 0; z < OBJECTS_PER_SIDE; z += ZONE_SIDE) yaml += Format("  - id: {}\n", ZoneId(x, z));
    }
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(yaml)));
}

// As the authoring tool would have baked the grave's template.
void BakeGrave() { WgoPartBakedDataCollection::Instance()->AddOrUpdate(New<WgoPartBakedData>("grave")); }

Ref<Template> MakeContent(int sceneIndex) {
    std::string objects;
    std::string zones;
    for (int x = 0; x < OBJECTS_PER_SIDE; ++x) {
        for (int z = 0; z < OBJECTS_PER_SIDE; ++z) {
            objects += Format("    - [grave, [{0}, 0, {1}], grave_{0}_{1}]\n", x, z);
            // Only the object at a zone's lower corner adds the zone: (20, 30) adds zone_20_30
            // with the rect [20, 30, 10, 10], while (21, 30) adds none.
            if (x % ZONE_SIDE != 0 || z % ZONE_SIDE != 0) continue;
            zones +=
                Format("    - id: {0}\n      wholeZoneRect: [{1}, {2}, {3}, {3}]\n", ZoneId(x, z), x, z, ZONE_SIDE);
        }
    }
    const std::string yaml =
        "SceneWgoContentData:\nSceneWgoContentPart:\n  wgos:\n" + objects + "  worldZones:\n" + zones;
    // The scenes differ in nothing but this name, from which Build gets the id of each scene.
    return Template::Parse(yaml, Format("Scene{}", sceneIndex));
}

class BenchWorld {
public:
    explicit BenchWorld(int sceneCount) : game(Instantiate(Template::Parse("{active: false, MainGame: {}}")->Root())) {
        ActivateBalance();
        BakeGrave();
        // Clear and Build reach the game through MainGame's static access, so the instance has to
        // be set before either runs.
        MainGame::SetInstance(game->GetComponent<MainGame>());
        for (int i = 0; i < sceneCount; ++i) contents.Add(MakeContent(i));
    }

    void Clear() {
        MainGame::Instance()->gameSave = New<GameSave>();
        // Frees the replaced save's world here, while the timer is paused, so that Build does not
        // pay for it.
        FreeUnreferenced();
    }

    void Build() {
        const Ref<WorldData> world = MainGame::GetWorldData();
        for (const Ref<Template>& content : contents) {
            const Ref<SceneObject> instance = Instantiate(content->Root());
            // All scenes get the world's one cache.
            const auto scene = New<GameSceneData>(instance->Name(), Vector3(), world->Cache());
            world->AddGameSceneData(scene);
            WorldData::AddDataToSceneFromContentData(scene, instance->GetComponent<SceneWgoContentData>(), {});
            DestroyNow(instance);
        }
    }

private:
    Ref<SceneObject> game;
    List<Ref<Template>> contents;
};

void BuildScenesOfTenThousandObjects(benchmark::State& state) {
    BenchWorld bench(static_cast<int>(state.range(0)));
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Clear();
        // Read after Clear, so that only what Build allocates is counted; kAvgIterations then
        // divides the sum by the iterations.
        const uint64_t allocationsBefore = AllocationCount();
        state.ResumeTiming();
        bench.Build();
        allocations += AllocationCount() - allocationsBefore;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BuildScenesOfTenThousandObjects)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void LookUpByUniqueIdIdAndTag(benchmark::State& state) {
    BenchWorld bench(static_cast<int>(state.range(0)));
    bench.Clear();
    bench.Build();
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> last = world->GetWgoDataList("grave")->Last();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->GetWgoData(last->UniqueId()));
        // The id "grave" is shared by all the objects, so this look-up has many matches, unlike
        // the one by unique id above.
        benchmark::DoNotOptimize(world->GetWgoData(last->id));
        benchmark::DoNotOptimize(world->GetWgoDataByCustomTag(last->CustomTag()));
    }
}
BENCHMARK(LookUpByUniqueIdIdAndTag)->Arg(1)->Arg(10);

}  // namespace
}  // namespace hollowmere
