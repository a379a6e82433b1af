// The alchemy table in the yard when the keeper has studied a hundred ingredients and carries them all: opening its
// window, and opening the ingredient picker, which asks of every carried item whether it may go in. The benchmark
// boots the whole game, so bench/run gives it a process of its own.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FirstDayGame.h"
#include "engine/scene/Scene.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int INGREDIENTS = 100;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A hundred ingredients of one rune each, in turn red, green and blue, each with its study completed.
void AddStudiedIngredients() {
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    for (int i = 0; i < INGREDIENTS; ++i) {
        const Ref<ItemDef> item = New<ItemDef>();
        item->id = Format("bench_herb_{}", i);
        item->canBeUsedInAlchemy = true;
        item->stackCount = 10;
        const Ref<MireExpression> one = New<MireExpression>("1");
        (i % 3 == 0 ? item->runesRed : i % 3 == 1 ? item->runesGreen : item->runesBlue) = one;
        balance->AddData(item);
        const Ref<SurveyDef> survey = New<SurveyDef>();
        survey->id = SurveyDef::ID_PREFIX + item->id;
        survey->isOneTimeCraft = true;
        balance->AddData(survey);
    }
    balance->InitCache();
    for (int i = 0; i < INGREDIENTS; ++i)
        knowledge->CompleteOneTimeCraft(GameBalance::GetSurveyDefOrNull(Format("surv:bench_herb_{}", i)));
}

void CarryThemAll() {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->IncreaseInventorySize(INGREDIENTS);
    for (int i = 0; i < INGREDIENTS; ++i)
        keeper->GetInventory()->AddItemToInventory(New<Item>(Format("bench_herb_{}", i), 3));
}

Ref<Wgo> TableView() {
    for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
        if (view->Data() && view->Data()->id == "alchemy_workbench") return view;
    }
    return nullptr;
}

// Goal: under 16 ms from the interaction key to the drawn window, the frame that lays it out included; the picker
// of a hundred ingredients beside it.
void FirstDayLogicAlchemyWindowOver100KnownIngredients(benchmark::State& state) {
    FirstDayGame game(false);
    game.BootToMenu();
    game.StartNewGame();
    FirstDayGame::PlacePlayerInTheYard();
    game.Step(60);
    AddStudiedIngredients();
    CarryThemAll();
    game.Step(10);
    const Ref<Wgo> table = TableView();
    const Ref<UIAlchemyWindow> window = MireUI::GetWindow<UIAlchemyWindow>();
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    FrameTimes opening;
    FrameTimes picking;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        window->Open(New<UIAlchemyWindowData>(table));
        game.Step();
        const double milliseconds = MillisecondsSince(start);
        opening.Add(milliseconds);
        state.SetIterationTime(milliseconds / 1000);

        const Clock::time_point pickStart = Clock::now();
        window->OnIngredientPressed(window->Ingredients()[0]->cell);
        game.Step();
        picking.Add(MillisecondsSince(pickStart));
        picker->Close();
        window->Close();
        game.Step(2);
    }
    state.counters["median_ms"] = opening.Median();
    state.counters["p99_ms"] = opening.Percentile(99);
    state.counters["picker_median_ms"] = picking.Median();
    state.counters["ingredients"] = INGREDIENTS;
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}
BENCHMARK(FirstDayLogicAlchemyWindowOver100KnownIngredients)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
