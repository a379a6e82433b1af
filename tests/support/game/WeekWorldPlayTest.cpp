#include "support/game/WeekWorldPlayTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/SaveSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "support/game/CarriedZombie.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

constexpr std::string_view YARD_SCENE = "RuinedTemple";

// Where the keeper's zombies work by the seventh day, and the tool each one needs in its hand. The treadwheel takes
// two walkers, who hold no post of their own.
struct Post {
    std::string_view stationId;
    std::string_view toolId;
};
constexpr std::string_view TREADWHEEL = "conveyor_power_source";
constexpr Post POSTS[] = {
    {"workbench", ""},
    {"zombie_supplier_station", ""},
    {"zombie_garden_station", "shovel"},
    {TREADWHEEL, ""},
    {TREADWHEEL, ""},
    {"conveyor_transporter_station", ""},
    {"zombie_quarry", ""},
    {"porter_station_carrier", ""},
    {"clay_zombie_crafter", ""},
    {"sand_zombie_crafter", ""},
    {"sawmill_wood_crafter", ""},
    {"mine_ore_coal_crafter", ""},
};

// The belt runs south from the log pallet to the chest, as a player lays it from the belts' desk.
constexpr float BELT_X = 15;
constexpr float BELT_TOP_Z = -3;
constexpr float BELT_CELL = 0.6f;
constexpr int BELT_CELLS = 3;

// A free patch of the yard between the quarry and the belts' store.
constexpr Vector3 SAWHORSE_PLACE{8.5f, 0, -5};

}  // namespace

WeekWorldPlayTest::WeekWorld WeekWorldPlayTest::BuildTheWeeksWorld() {
    const Vector3 keeperWasAt = MainGame::GetPlayerData()->Position();
    WeekWorld world;
    PassTheDays();
    world.beltCells = LayTheBelt();
    PutZombiesToWork(world);
    world.bedsSown = SowTheGarden();
    world.isStationPlaced = PlaceASawhorse();
    KnowTheYardsMapZones();
    world.zombiesAtWork = ZombiesAtWork();
    MainGame::GetPlayerController()->SetPosition(keeperWasAt, true, true);
    RunFor(1);
    return world;
}

WeekWorldPlayTest::WeekWorld WeekWorldPlayTest::StartTheWeeksWorld() {
    StartNewGame();
    PlacePlayerInTheYard();
    RunFor(0.5f);
    const WeekWorld world = BuildTheWeeksWorld();
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    return world;
}

int WeekWorldPlayTest::ZombiesAtWork() {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    int working = 0;
    for (const SGuid& id : zombies->zombieOnSceneWgoIds) {
        const Ref<ZombieWgoData> zombie = zombies->GetZombie(id);
        if (zombie && zombie->GetZombieType() != ZombieType::Free) ++working;
    }
    return working;
}

void WeekWorldPlayTest::ExpectBuilt(const WeekWorld& world) {
    EXPECT_EQ(world.refusedStations, std::vector<std::string>{}) << "stations that kept out the carried zombie";
    const auto walkers = std::ranges::count(POSTS, TREADWHEEL, &Post::stationId);
    EXPECT_EQ(world.zombiesAtWork, static_cast<int>(std::size(POSTS) - walkers));
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->HasEnoughPower()) << "the treadwheel's walkers power the belt";
    EXPECT_EQ(world.beltCells, BELT_CELLS);
    EXPECT_GE(world.bedsSown, 1);
    EXPECT_TRUE(world.isStationPlaced);
    EXPECT_EQ(EnvironmentEngine::Instance()->Data()->Day(), SEVENTH_DAY);
}

// Six nights go by as the clock ends its days: the town closes each day and the next one begins.
void WeekWorldPlayTest::PassTheDays() {
    const Ref<EnvironmentData> clock = EnvironmentEngine::Instance()->Data();
    while (clock->Day() < SEVENTH_DAY) {
        clock->AddToDay();
        EnvironmentEngine::OnNewDayStarted(clock->Day());
        EnvironmentEngine::OnNewDayStartedWithDayNumber(clock->CurrentDayNumber());
    }
}

void WeekWorldPlayTest::PutZombiesToWork(WeekWorld& world) {
    for (const Post& post : POSTS) {
        CarryNewZombie(std::string(post.toolId));
        if (!PutACarriedZombieAt(post.stationId)) world.refusedStations.emplace_back(post.stationId);
    }
}

// As the interaction key does with a zombie in the keeper's arms, from beside the station.
bool WeekWorldPlayTest::PutACarriedZombieAt(std::string_view stationId) {
    StandBeside(stationId);
    const Ref<Wgo> station = ViewOf(stationId);
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();
    const Ref<IWGOInteractionHandler> handler = station ? station->InteractionHandler() : nullptr;
    if (handler) handler->OnInteractionTargetEnter(keeper);
    if (handler && handler->HasInteraction(keeper)) handler->Interact(keeper);
    RunFor(0.3f);
    const Ref<PlayerData> arms = MainGame::GetPlayerData();
    if (!arms->HasOverheadItem()) return true;
    const Ref<Item> refused = arms->OverheadItem();
    arms->RemoveOverheadItem();
    MainGame::GetZombieSystemData()->RemoveZombie(refused->UniqueId());
    return false;
}

// Laid beside the keeper, as a belt must be for its pieces to join.
int WeekWorldPlayTest::LayTheBelt() {
    StandBeside("conveyor_power_source");
    for (int cell = 0; cell < BELT_CELLS; ++cell) {
        const float z = BELT_TOP_Z - BELT_CELL * static_cast<float>(cell);
        New<MireExpression>(
            Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, {1}, \"{2}\", \"\")", BELT_X, z, YARD_SCENE))
            ->EvaluateBool();
    }
    RunFor(0.5f);
    return MainGame::GetWorldData()->GetWgoDataList("conveyor_cell")->Snapshot().Count();
}

// Each bed with a tablet gets the order that its tablet's crop asks the gardener for, unless it has one already.
int WeekWorldPlayTest::SowTheGarden() {
    int sown = 0;
    for (const Ref<WgoData>& bed : MainGame::GetWorldData()->GetWgoDataList("garden_empty")->Snapshot()) {
        GardenInteractionHandler::TryPlacePlantOrder(bed);
        sown += GardenInteractionHandler::HasAssignedGardenOrder(bed);
    }
    return sown;
}

// As the build desk places its entry, its costs aside.
bool WeekWorldPlayTest::PlaceASawhorse() {
    const Ref<BuildingDef> entry = GameBalance::Me()->GetDataOrNull<BuildingDef>("sawhorse_p");
    if (!entry) return false;
    const Ref<WgoData> built =
        NetworkedWorld::AddWgoData(New<WgoData>(entry->wgoId, SAWHORSE_PLACE, std::string(YARD_SCENE)));
    if (!built) return false;
    for (const Ref<MireExpression>& expression : entry->expressionAfterBuilding) expression->EvaluateBool(built);
    return true;
}

// The keeper has walked the yard and the fields east of it.
void WeekWorldPlayTest::KnowTheYardsMapZones() {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    for (const char* zone : {"temple_grounds", "quarry_fields"}) {
        if (!knowledge->knownMapZones.Contains(zone)) knowledge->knownMapZones.Add(zone);
    }
}

void WeekWorldPlayTest::StandBeside(std::string_view wgoId) {
    const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(std::string(wgoId));
    if (!record) return;
    MainGame::GetPlayerController()->SetPosition(record->Position() + Vector3(0, 0, -1.2f), true, true);
    RunFor(0.4f);
}

}  // namespace hollowmere
