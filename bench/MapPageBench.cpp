#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UIMapWindow.h"

namespace hollowmere {
namespace {

constexpr float MAP_SIDE = 4096;

// The interface of the game without a world, with the map window's picture grown to 4,096 units a side: the zones
// and their clouds, the day and fight icons, the scroll view and the pad's cursor are drawn as in play.
struct MapWindowScene {
    MapWindowScene() {
        StartHeadlessInterface();
        game = New<MainGame>();
        MainGame::SetInstance(game);
        window = MireUI::GetWindow<UIMapWindow>();
        for (const Ref<RectTransform>& rect : window->GetComponentsInChildren<RectTransform>(Inactive::Include)) {
            if (rect->GetSceneObject()->Name() == "Map") rect->SetSize({MAP_SIDE, MAP_SIDE});
        }
        App::RunFrame(1.f / 60, Drawing::Skipped);
    }
    ~MapWindowScene() { App::Stop(); }

    Ref<MainGame> game;
    Ref<UIMapWindow> window;
};

// What reading a milestone costs once the window is loaded: the record, the redraw of every zone, cloud and icon,
// and the frame that lays them out.
void OpenTheMapPageOverA4096Map(benchmark::State& state) {
    const MapWindowScene scene;
    for (auto _ : state) {
        scene.window->Open(New<MapPageWidgetData>(nullptr, true, std::string("milestone_yard")));
        App::RunFrame(1.f / 60, Drawing::Skipped);
        state.PauseTiming();
        scene.window->CloseWithoutCallback();
        App::RunFrame(1.f / 60, Drawing::Skipped);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheMapPageOverA4096Map)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
