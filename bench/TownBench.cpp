#include <benchmark/benchmark.h>

#include "BenchVillage.h"
#include "HeadlessGame.h"
#include "engine/app/App.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/input/LocaleReplacementRuleSet.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"

namespace hollowmere {
namespace {

constexpr int VENDORS = 30;
constexpr int PRODUCTS = 100;

// A hundred goods, and thirty vendors who each stock all of them.
std::string MarketRows() {
    std::string rows = "itemDefs:\n  - {id: empty}\n  - {id: inventory}\n";
    for (int item = 0; item < PRODUCTS; ++item) {
        rows += Format("  - {{id: good_{0}, stackCount: 1000, basePrice: {1}}}\n", item, 5 + item % 40);
    }
    rows += "vendorDefs:\n";
    for (int vendor = 0; vendor < VENDORS; ++vendor) {
        rows += Format("  - id: vendor_{0}\n    startTier: 1\n    startMoney: 100000\n    townVendor: true\n", vendor);
        rows += "    tierDataList:\n      - dailyMoneyIncome: 50\n        happinessCap: 10\n        vendorProducts:\n";
        for (int item = 0; item < PRODUCTS; ++item) {
            rows += Format("          - {{itemId: good_{0}, baseCount: {1}}}\n", item, 10 + item % 20);
        }
        rows += "        townVendorProductInfos:\n";
        for (int item = 0; item < PRODUCTS; item += 10) {
            rows += Format("          - {{itemId: good_{0}, itemCount: 20, perOne: 0.1}}\n", item);
        }
    }
    return rows;
}

struct Market {
    Market() {
        StartVillageGame(MarketRows(), game);
        vendors = game->gameSave->vendorSystem;
        vendors->PrepareForGame();
    }

    // Every stock away from its base count, some short and some piled up, as after a busy day of trading.
    void Unsettle() {
        for (int index = 0; index < vendors->vendors.Count(); ++index) {
            const Ref<Inventory> stock = vendors->vendors[index]->inventory;
            stock->Clear();
            for (int item = 0; item < PRODUCTS; ++item) {
                const int count = (item * 7 + index * 3) % 45;
                if (count > 0) stock->AddItemToInventory(New<Item>(Format("good_{0}", item), count));
            }
        }
    }

    Ref<MainGame> game;
    Ref<VendorSystem> vendors;
};

// The goal is 5 ms for the whole pass. The stock of the day before is freed first, as it would be between frames.
void EndOfDayOver30VendorsWith100Products(benchmark::State& state) {
    Market market;
    for (auto _ : state) {
        state.PauseTiming();
        market.Unsettle();
        FreeUnreferenced();
        state.ResumeTiming();
        market.vendors->UpdateVendorsAtTheEndOfDay();
    }
}
BENCHMARK(EndOfDayOver30VendorsWith100Products)->Unit(benchmark::kMillisecond);

// A rich keeper at the first vendor, with every slot of both baskets filled, as the trade window shows them in
// `record`.
Ref<Trading> StartAFullDeal(const Ref<UIVendorWindowData>& record) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    player->inventory = New<Inventory>();
    player->inventory->Construct(Inventory::INVENTORY_ITEM_NAME, 30, false);
    player->SetRes("money", 100000);
    const Ref<Trading> trading = New<Trading>();
    trading->FillVendorWindowData(record, "vendor_0", {});
    for (int slot = 0; slot < Trading::DEAL_SLOTS; ++slot) {
        trading->sellInventory->AddItemToInventory(New<Item>(Format("good_{0}", slot * 10), 20));
        trading->buyInventory->AddItemToInventory(New<Item>(Format("good_{0}", slot * 10 + 1), 5));
    }
    return trading;
}

// What the deal works out after each moved piece: its total, its happiness and whether it can be accepted, with
// both baskets full. The goal for the whole redraw is 2 ms.
void DealAfterAMovedItem(benchmark::State& state) {
    Market market;
    const Ref<UIVendorWindowData> record = New<UIVendorWindowData>();
    const Ref<Trading> trading = StartAFullDeal(record);
    int total = 0;
    for (auto _ : state) {
        total += trading->GetTotalDealPrice();
        benchmark::DoNotOptimize(trading->GetTotalDealHappiness());
        benchmark::DoNotOptimize(trading->CanAcceptDeal());
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(DealAfterAMovedItem)->Unit(benchmark::kMicrosecond);

// The trade window over the market, drawn without a screen: what one more piece in the sell basket costs the window,
// with both baskets full and a hundred goods on the vendor's side. The goal is 2 ms.
void VendorWindowRedrawAfterAMovedItem(benchmark::State& state) {
    StartHeadlessInterface();
    {
        Market market;
        const Ref<UIVendorWindowData> record = New<UIVendorWindowData>();
        const Ref<Trading> trading = StartAFullDeal(record);
        const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
        window->Open(record);
        App::RunFrame(1.f / 60, Drawing::Skipped);
        for (auto _ : state) {
            trading->sellInventory->AddItemToInventory(New<Item>("good_0", 1));
            record->OnRedraw();
            App::RunFrame(1.f / 60, Drawing::Skipped);
        }
        window->CloseWithoutCallback();
    }
    App::Stop();
}
BENCHMARK(VendorWindowRedrawAfterAMovedItem)->Unit(benchmark::kMillisecond);

constexpr int VILLAGERS = 60;
constexpr int POINTS = 80;

// Sixty villagers of one group, eighty points for them with three animations each, spread over a field.
struct Crowd {
    Crowd() {
        std::string rows = "itemDefs: [{id: empty}, {id: inventory}]\nwgoDefs:\n";
        rows += "  - {id: villager, npcLifeSimGroup: crowd, npcLifeSimHome: crowd_home}\n";
        const Ref<GameSceneData> village = StartVillageGame(rows, game);
        std::string life = "minActionDelay: 0\nmaxActionDelay: 2\ngroupPointsOfInterestData:\n";
        life += "  - id: crowd\n    pointsOfInterest: [";
        for (int point = 0; point < POINTS; ++point) life += Format("{0}spot_{1}", point ? ", " : "", point);
        life += "]\npointsOfInterestData:\n";
        for (int point = 0; point < POINTS; ++point) {
            life += Format(
                "  - {{id: spot_{0}, animationType: Roll, animationsForRoll: [{{triggerId: a, minDelay: 0.1, "
                "maxDelay: 0.5}}, {{triggerId: b, minDelay: 0.1, maxDelay: 0.5}}, {{triggerId: c, minDelay: "
                "0.1, maxDelay: 0.5}}]}}\n",
                point);
        }
        NPCLifeSimulatorConfiguration::SetReference(
            Read<Ref<NPCLifeSimulatorConfiguration>>(ParseYaml(life, "NPCLifeSimulatorConfiguration.yaml")));
        const Ref<GdPointsData> points = game->gameSave->worldData->gdPointsData;
        points->AddScenePoint(Read<Ref<GDPointData>>(ParseYaml("{id: crowd_home, gameSceneDataId: Village}")));
        for (int point = 0; point < POINTS; ++point) {
            points->AddScenePoint(Read<Ref<GDPointData>>(
                ParseYaml(Format("{{id: spot_{0}, position: [{1}, 0, {2}], gameSceneDataId: Village}}", point,
                                 point % 10, point / 10))));
        }
        game->gameSave->npcLifeSimulatorData->SetupNewGame(NPCLifeSimulatorConfiguration::Instance());
        game->gameSave->npcLifeSimulatorData->PrepareForGame();
        for (int villager = 0; villager < VILLAGERS; ++villager) {
            villagers.Add(
                village->AddWgoData("villager", {static_cast<float>(villager % 10), 0, -2.f - villager / 10}));
        }
        simulator = game->npcLifeSimulator;
    }

    ~Crowd() { NPCLifeSimulatorConfiguration::SetReference(nullptr); }

    Ref<MainGame> game;
    Ref<NPCLifeSimulator> simulator;
    List<Ref<WgoData>> villagers;
};

// One step of the village's 0.04 s group with every villager at its point, re-rolling its animations. The field has
// no navigation, so their walks fail (and say so in the log) and the villagers are told they arrived; "at_points"
// counts those who hold a point while the steps are timed, which should be all of them. Walking itself is the
// movement's work, not the village's. The goal is 0.2 ms a frame.
void VillageLifeWith60Villagers(benchmark::State& state) {
    Crowd crowd;
    crowd.simulator->RollActivityForAllGroups();
    for (int step = 0; step < 60; ++step) crowd.simulator->CustomUpdate(0.04f);
    for (const Ref<WgoData>& villager : crowd.villagers) crowd.simulator->OnWgoReachedPointOfInterest(villager);
    for (auto _ : state) crowd.simulator->CustomUpdate(0.04f);
    state.counters["at_points"] = static_cast<double>(crowd.villagers.CountIf(
        [](const Ref<WgoData>& villager) { return !villager->occupiedPointOfInterest.empty(); }));
}
BENCHMARK(VillageLifeWith60Villagers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollowmere
