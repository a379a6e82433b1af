/*
 * Saves the game at three moments of a meadow fight, loads it, and checks that the world is as it
 * was before the fight. SetUp mans the barracks and notes what stands at home, ReachTheMoment
 * plays up to the moment under test, and the test compares the loaded world with those notes. It
 * then enters a second pre-fight and fight, to show that the loaded state can be played on and not
 * only looks right.
 */
#include "game/environment/EnvironmentEngine.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoDataCache.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {
namespace {

constexpr float FIELD_EDGE_X = 150;  // the fighting levels lie east of this, home west of it

enum class FightMoment { PreFight, Waves, WinWindow };

// Names the three runs of the suite and also the test's screenshot. The names must differ and hold
// only letters, digits or underscores, as the test framework demands.
std::string NameOf(const testing::TestParamInfo<FightMoment>& moment) {
    switch (moment.param) {
        case FightMoment::PreFight: return "PreFight";
        case FightMoment::Waves: return "Waves";
        case FightMoment::WinWindow: return "WinWindow";
    }
    return "Unknown";
}

// A game saved on the meadow, with the paid guard, a rack of two armed zombies and a barricade out, and read back.
class FightSavePlayTest : public MeadowSquadsPlayTest, public testing::WithParamInterface<FightMoment> {
protected:
    static Vector3 KeeperAt() { return MainGame::GetPlayerData()->Position(); }

    // Counts the world's data records, not the objects in view, so something left over out of
    // sight is found too.
    static int RecordCount(std::string_view wgoId) { return World()->GetWgoDataList(wgoId)->Count(); }

    static int Stage() {
        return World()->GetGameSceneDataById("RuinedTemple")->FindFightingLevelData(MEADOW)->CurStageId();
    }

    // Searches all scenes, since a copy left behind could lie in any of them. A record counts as a
    // copy when it holds a non-empty string under the base zombie's key.
    static int ZombieCopies() {
        int copies = 0;
        for (const Ref<GameSceneData>& scene : World()->gameSceneDataList) {
            for (const Ref<WgoData>& record : scene->wgoDataList) {
                if (!record->GameResStrIfMade().Get(AlliesSpawn::BASE_ZOMBIE_FIGHTER_KEY).empty()) ++copies;
            }
        }
        return copies;
    }

    void SetUp() override {
        // The base class goes first, because the lines below need its world and barracks.
        MeadowSquadsPlayTest::SetUp();
        SeatZombie(0, "long_pike");
        SeatZombie(1, "hunting_bow");
        ChooseSquads(true, true);
        Ref<WgoData> barricade;
        // The new record comes back through the last argument, and the barracks must be told of it
        // separately to count it as their building.
        ASSERT_TRUE(World()->AddWgoData("barricade_pre", {-23, 0, -0.6f}, "RuinedTemple", {}, barricade));
        Base()->AddBaseBuilding(barricade);
        guardPost = World()->GetWgoData("npc_town_barracks_mercenary_1")->Position();
        // Home has flags and stands of its own, so the check after the load compares with these
        // counts and not with 0.
        flagsAtHome = RecordCount(AlliesSpawn::SQUAD_FLAG_ID);
        standsAtHome = RecordCount(AlliesSpawn::FLAG_STAND_ID);
    }

    // As the field desk does: the barracks' barricade goes up on the meadow for the fight.
    void PutUpABarricadeOnTheField() {
        Ref<WgoData> barricade;
        ASSERT_TRUE(
            World()->AddWgoData("barricade_fight", KeeperAt() + Vector3(3, 0, 0), "RuinedTemple", {}, barricade));
        Base()->AddFightBuilding(barricade);
        ASSERT_EQ(RecordCount("barricade_pre"), 0) << "the barracks lent theirs";
    }

    // Each later moment is reached through the earlier ones, and the early returns stop on the
    // way. The win window therefore comes after a pre-fight and 12 of waves.
    void ReachTheMoment(FightMoment moment) {
        EnterThePreFight();
        RunFor(1);
        PutUpABarricadeOnTheField();
        ASSERT_FALSE(Base()->Fighters().IsEmpty()) << "the guard is out";
        if (moment == FightMoment::PreFight) return;
        Fights()->Play();
        RunFor(12);
        ASSERT_GT(RecordCount("zmb_biter"), 0) << "the dead have come";
        if (moment == FightMoment::Waves) return;
        Fights()->FinishAsWon(-1);
        RunFor(1);
        ASSERT_TRUE(MireUI::GetWindow<FightWinWindow>()->IsShown());
    }

    Vector3 guardPost;
    int flagsAtHome = 0;
    int standsAtHome = 0;
};

TEST_P(FightSavePlayTest, AGameSavedDuringTheFightLoadsWithNothingOfItLeftAndEveryoneHome) {
    ReachTheMoment(GetParam());
    ASSERT_TRUE(SaveAndContinue());
    RunFor(1);
    SetDrawing(Drawing::On);
    RunFor(0.5f);
    Screenshot("fight_saved_in_" + NameOf({GetParam(), 0}) + "_loaded");
    SetDrawing(Drawing::Skipped);

    EXPECT_EQ(Fights()->CurrentFightState(), FightState::Disabled);
    EXPECT_EQ(Stage(), 2) << "the meadow can be fought again";
    EXPECT_LT(KeeperAt().x, FIELD_EDGE_X) << "the keeper is home";
    EXPECT_EQ(MainGame::GetPlayerData()->currentGameSceneId, "RuinedTemple");
    EXPECT_FALSE(EnvironmentEngine::Existing()->IsPaused()) << "the clock runs";
    EXPECT_FALSE(MainGame::IsGamePaused());

    EXPECT_EQ(ZombieCopies(), 0) << "the rack's fighters fought as copies, which went with the fight";
    EXPECT_EQ(RecordCount("zmb_biter"), 0);
    EXPECT_EQ(RecordCount("zmb_spitter"), 0);
    EXPECT_EQ(RecordCount(AlliesSpawn::SQUAD_FLAG_ID), flagsAtHome);
    EXPECT_EQ(RecordCount(AlliesSpawn::FLAG_STAND_ID), standsAtHome);
    EXPECT_EQ(RecordCount(FlagPlacementPoint::FLAG_STAND_ONE_TIME_ID), 0);
    EXPECT_EQ(RecordCount("barricade_fight"), 0);
    EXPECT_EQ(RecordCount("barricade_pre"), 1) << "the barricade is back at the barracks";
    EXPECT_EQ(Base()->baseBuildings.Count(), 1);
    EXPECT_TRUE(Base()->GetFightBuildings().IsEmpty());

    EXPECT_TRUE(Base()->Fighters().IsEmpty()) << "the barracks count nobody away";
    // Fetched anew from the loaded world; only his position, a plain value, was kept from before.
    const Ref<WgoData> guardRead = World()->GetWgoData("npc_town_barracks_mercenary_1");
    ASSERT_TRUE(guardRead);
    EXPECT_EQ(guardRead->WorldId(), "RuinedTemple");
    EXPECT_LT(Vector3::Distance(guardRead->Position(), guardPost), 0.01f) << "the guard is at his post";
    EXPECT_TRUE(Base()->ContainsFighter(guardRead, true)) << "and seated there";

    // The fight goes as a first one would, the whole guard (paid again after a win) and the rack's two zombies with it.
    ChooseSquads(true, true);
    // This also puts up a barricade again and checks that the barracks lend theirs, so lending
    // must work after the load too.
    ReachTheMoment(FightMoment::PreFight);
    int fighters = 0;
    for (const Weak<AlliesSpawn>& spawn : Meadow()->AlliesSpawns()) {
        // The spawns are held weakly, so one that is gone is passed over.
        if (spawn) fighters += spawn->Fighters().Count();
    }
    // The guard's four and the rack's two zombies: 4 + 2 = 6.
    EXPECT_EQ(fighters, 6);
    Fights()->Play();
    RunFor(12);
    EXPECT_GT(RecordCount("zmb_biter"), 0) << "and the dead come again";
}

INSTANTIATE_TEST_SUITE_P(Moments, FightSavePlayTest,
                         testing::Values(FightMoment::PreFight, FightMoment::Waves, FightMoment::WinWindow), NameOf);

}  // namespace
}  // namespace hollowmere
