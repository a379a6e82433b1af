/*
 * Plays two fights around a barricade on the meadow. Each test adds a "barricade_fight" record to
 * the "RuinedTemple" scene data, registers it as a fight building and lets the game run briefly
 * before looking up the view by the record's unique id. From then on the record answers for dock
 * points and who holds them, while the view leads to the hit points or the interaction handler.
 * The first test starts the fight and waits for blows; the second moves a squad's flag without
 * calling Play.
 */
#include "engine/scene/Scene.h"
#include "game/fights/BarricadeInteractionHandler.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {
namespace {

// A barricade put down on the meadow where the biters come along.
class BarricadeFightPlayTest : public MeadowSquadsPlayTest {
protected:
    using Availability = DockPointData::Availability;

    // Hides the base version, so both tests get this extra running time before they place
    // anything.
    void EnterThePreFight() {
        MeadowSquadsPlayTest::EnterThePreFight();
        RunFor(1);
    }

    static List<Ref<Wgo>> Biters() {
        List<Ref<Wgo>> biters;
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == "zmb_biter") biters.Add(view);
        }
        return biters;
    }
};

// The biters come along the meadow's middle from the east; the barricade stands between its first two points.
TEST_F(BarricadeFightPlayTest, BitersThatMeetABarricadeOnTheirWayDockAtItAndBeatItDown) {
    EnterThePreFight();
    const Vector3 spot{199, 0, 0};
    const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> placed = scene->AddWgoData("barricade_fight", spot);
    MainGame::Instance()->gameSave->militaryBaseData->AddFightBuilding(placed);
    RunFor(0.3f);
    const Ref<Wgo> barricade = GameScene::GetWgoViewGlobal(placed->UniqueId());
    ASSERT_TRUE(barricade);
    const Ref<HPComponent> hp = As<ICombatEntity>(barricade)->CombatEntityHpComponent();
    ASSERT_TRUE(hp);
    // Read before Play, so that any later drop counts as a blow.
    const int fullHp = hp->Hp();

    Fights()->Play();
    RunUntil([&] { return hp->Hp() < fullHp; }, 40);
    ASSERT_LT(hp->Hp(), fullHp) << "a biter strikes the barricade";
    const List<Ref<DockPointData>> taken = placed->MainWgoPartData()->GetDockPoints(Availability::OnlyOccupied);
    ASSERT_FALSE(taken.IsEmpty()) << "from a dock point of it";
    // A dock point holds only its occupant's id; the record comes from the world data.
    const Ref<WgoData> striker = MainGame::GetWorldData()->GetWgoData(taken.First()->OccupiedBy());
    ASSERT_TRUE(striker);
    EXPECT_EQ(striker->id, "zmb_biter");
    // The point's place is worked out from the barricade's position, so this must be the same spot
    // that was given to AddWgoData.
    EXPECT_LT(AgentGeometry::FlatDistance(striker->Position(), taken.First()->GetPosFrom(spot)), 0.2f)
        << "standing at that point";
    // The keeper steps over for a look, out of the biters' way, and back.
    const Vector3 keeperAt = MainGame::GetPlayerData()->Position();
    // That is (198, 0, 2.5), beside the barricade at (199, 0, 0).
    player->SetPosition(spot + Vector3(-1, 0, 2.5f), true, true);
    SetDrawing(Drawing::On);
    RunFor(0.5f);
    Screenshot("fight_biters_at_the_barricade");
    SetDrawing(Drawing::Skipped);
    player->SetPosition(keeperAt, true, true);

    RunUntil([&] { return hp->Hp() <= 0; }, 30);
    EXPECT_LE(hp->Hp(), 0) << "they go on until it falls";
}

// The keeper plants the mercenaries' flag on a barricade, takes it back and plants it again: each time the squad
// docks at the barricade's places, which it leaves free when the flag goes.
TEST_F(BarricadeFightPlayTest, ASquadComesBackToTheBarricadeItsFlagIsPlantedOnAgain) {
    ChooseSquads(false, true);
    EnterThePreFight();
    const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> placed =
        scene->AddWgoData("barricade_fight", MainGame::GetPlayerData()->Position() + Vector3(1.5f, 0, 0));
    MainGame::Instance()->gameSave->militaryBaseData->AddFightBuilding(placed);
    RunFor(0.3f);
    const Ref<Wgo> barricade = GameScene::GetWgoViewGlobal(placed->UniqueId());
    const List<Ref<AlliesSpawn>> squads = SpawnedSquads();
    // The count is tested before First(), so an empty list fails here instead of being read.
    ASSERT_TRUE(barricade && squads.Count() == 1 && squads.First()->Flag());
    const Ref<AlliesSpawn> mercenaries = squads.First();
    const Ref<BarricadeInteractionHandler> handler = As<BarricadeInteractionHandler>(barricade->InteractionHandler());
    // Counts the occupied points whose occupant also names this barricade as the parent of its
    // taken points. An occupant without a record adds 0: three occupied points, one of them such,
    // give 2.
    const auto docked = [&] {
        int count = 0;
        for (const Ref<DockPointData>& point : placed->MainWgoPartData()->GetDockPoints(Availability::OnlyOccupied)) {
            const Ref<WgoData> occupant = MainGame::GetWorldData()->GetWgoData(point->OccupiedBy());
            count += occupant && occupant->takenDockPointsParentSGuid == placed->UniqueId();
        }
        return count;
    };

    // The second round repeats the first on the same barricade and flag, so it fails if taking the
    // flag back left something behind.
    for (const char* round : {"first", "second"}) {
        player->AttachTheFlag(mercenaries->Flag());
        ASSERT_TRUE(handler->Interact(player)) << "the flag is planted the " << round << " time";
        RunUntil([&] { return docked() > 0; }, 10);
        EXPECT_GT(docked(), 0) << "the squad docks at the barricade the " << round << " time";

        // The same call as for planting; what differs is that the keeper no longer carries the
        // flag.
        ASSERT_TRUE(handler->Interact(player)) << "and is taken back";
        EXPECT_EQ(player->AttachedWgo(), mercenaries->Flag());
        // No time runs after Interact, so the places must be freed within that call. Unlike
        // docked(), this counts every occupant.
        EXPECT_TRUE(placed->MainWgoPartData()->GetDockPoints(Availability::OnlyOccupied).IsEmpty())
            << "the squad leaves every place at the barricade free";
        // Takes the flag off the keeper, so the next round attaches it afresh.
        player->RemoveTheFlag();
    }
}

}  // namespace
}  // namespace hollowmere
