#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

constexpr int RECIPE_COUNT = 200;

// A station that makes two hundred things, each from a board and a nail, in five tabs.
std::string StationRows() {
    std::string yaml = "itemDefs: [{id: board}, {id: nail}";
    for (int i = 0; i < RECIPE_COUNT; ++i) yaml += Format(", {{id: thing_{}}}", i);
    yaml += "]\nwgoDefs: [{id: big_bench, interactionType: Craft, craftInventorySize: 10}]\ncraftDefs:\n";
    for (int i = 0; i < RECIPE_COUNT; ++i) {
        yaml += Format(
            "  - {{id: thing_{0}, craftsIn: [big_bench], tabId: tab_{1}, needItems: [board, nail=2], "
            "outputItems: thing_{0}, duration: 4, energyPerTick: 1}}\n",
            i, i % 5);
    }
    return yaml;
}

// The interface of the game without a world: the window templates, texts and sounds.
struct StationWindowScene {
    StationWindowScene() {
        StartHeadlessInterface();
        GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(StationRows(), "rows.yaml")));
        // The start checks of the recipe cells ask the running game for its player; there is none here.
        game = New<MainGame>();
        MainGame::SetInstance(game);
        station = New<SceneObject>("big_bench")->AddComponent<Wgo>();
        station->SetData(New<WgoData>("big_bench", Vector3()));
        window = MireUI::GetWindow<UICraftWindow>();
        App::RunFrame(1.f / 60, Drawing::Skipped);
    }
    ~StationWindowScene() { App::Stop(); }

    Ref<UIBaseCraftWindowData> NewRecord() const {
        return New<UIBaseCraftWindowData>(station, Callback<void(Ref<CraftElement>)>{},
                                          Callback<void(Ref<CraftElement>)>{});
    }

    Ref<MainGame> game;
    Ref<Wgo> station;
    Ref<UICraftWindow> window;
};

// What the interaction key costs at a station of two hundred recipes: the record, the tabs and their cells, and
// the frame that lays them out. Closing gives every cell back to the pools.
void OpenAStationOf200Recipes(benchmark::State& state) {
    const StationWindowScene scene;
    for (auto _ : state) {
        scene.window->Open(scene.NewRecord());
        App::RunFrame(1.f / 60, Drawing::Skipped);
        state.PauseTiming();
        scene.window->CloseWithoutCallback();
        App::RunFrame(1.f / 60, Drawing::Skipped);
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(RECIPE_COUNT);
}
BENCHMARK(OpenAStationOf200Recipes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
