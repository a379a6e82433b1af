/*
 * Exercises how villagers share the points of interest of their group, from the roll that sends
 * them out to a save and reload. Each test starts from a fresh world in which one group, two
 * points and two villagers are set up, and drives it through the simulator. Results are read back
 * from the village's data in the save and from the villagers' own records. A held point is
 * recorded on both sides, by name on the villager and by unique id on the point, and several tests
 * check that the two agree.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}]
wgoDefs: [{id: baker, npcLifeSimGroup: townsfolk}, {id: miller, npcLifeSimGroup: townsfolk}, {id: stranger}]
)";

// With weights 10 and 30 the well should come up in 30 of 40 rolls, three times in four.
constexpr std::string_view LIFE = R"(
minActionDelay: 2
maxActionDelay: 10
groupPointsOfInterestData: [{id: townsfolk, pointsOfInterest: [bench, well]}]
pointsOfInterestData: [{id: bench, startWeight: 10}, {id: well, startWeight: 30}]
)";

class VillageLifeTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(ROWS);
        // Must come before SetupNewGame, which is handed this same instance.
        NPCLifeSimulatorConfiguration::SetReference(
            Read<Ref<NPCLifeSimulatorConfiguration>>(ParseYaml(LIFE, "NPCLifeSimulatorConfiguration.yaml")));
        log.ExpectError("no linked gd point!!!");
        Village()->SetupNewGame(NPCLifeSimulatorConfiguration::Instance());
        Village()->PrepareForGame();
        // The baker is made first, and the tests count on that order: he rolls first and his
        // action is at index 0.
        baker = Home()->AddWgoData("baker", {1, 0, 1});
        miller = Home()->AddWgoData("miller", {2, 0, 1});
    }

    void TearDown() override {
        NPCLifeSimulatorConfiguration::SetReference(nullptr);
        MainGame::SetInstance(nullptr);
        WorldDataTest::TearDown();
    }

    // Looked up through the save at each call, so after a reload it gives the loaded data, while
    // the baker and miller fields still refer to the records from before.
    Ref<NPCLifeSimulatorData> Village() const { return game->GetGameSave()->npcLifeSimulatorData; }
    Ref<NPCPointOfInterestData> Point(std::string_view id) const { return Village()->GetPointById(id); }

    NPCLifeSimulator simulator;
    Ref<WgoData> baker;
    Ref<WgoData> miller;
};

TEST_F(VillageLifeTest, AGroupSetsOffOneByOneToPointsOfItsOwn) {
    ASSERT_EQ(Village()->GetGroupById("townsfolk")->wgos.Count(), 2) << "both joined their group when made";
    simulator.RollActivityForGroup("townsfolk");

    EXPECT_NE(baker->occupiedPointOfInterest, miller->occupiedPointOfInterest);
    EXPECT_EQ(Point(baker->occupiedPointOfInterest)->occupiedBy, baker->UniqueId());
    ASSERT_EQ(Village()->actionsData.Count(), 2);
    // A window of 2 to 10 seconds in two slices: the baker in the first, the miller in the second.
    const float bakerDelay = Village()->actionsData[0]->remainingTimeToAction;
    const float millerDelay = Village()->actionsData[1]->remainingTimeToAction;
    // Each slice is (10 - 2) / 2 = 4 seconds wide, so the two delays can meet at 6 but never swap
    // order.
    EXPECT_GE(bakerDelay, 2);
    EXPECT_LE(bakerDelay, 6);
    EXPECT_GE(millerDelay, 6);
    EXPECT_LE(millerDelay, 10);

    // The points are free as soon as the group is sent home, not when the villagers arrive.
    simulator.SendGroupHome("townsfolk");
    EXPECT_FALSE(Point("bench")->IsOccupied());
    EXPECT_FALSE(Point("well")->IsOccupied());
    EXPECT_TRUE(baker->occupiedPointOfInterest.empty());
    ASSERT_EQ(Village()->actionsData.Count(), 2) << "the walk home replaces the walk out";
    EXPECT_EQ(Village()->actionsData[0]->actionType, NPCLifeSimulatorActionType::GoHome);
}

TEST_F(VillageLifeTest, TheHeavierPointIsRolledMoreOften) {
    int well = 0;
    for (int roll = 0; roll < 400; ++roll) {
        // A roll only picks a point and does not occupy it, so 400 rolls in a row can all succeed.
        if (Village()->RollPoint("townsfolk")->id == "well") ++well;
    }
    // About 300 of the 400 are expected, with a standard deviation near 9, so bounds 50 away leave
    // chance hardly any room to fail the test.
    EXPECT_GT(well, 250);
    EXPECT_LT(well, 350);
    simulator.LockPointOfInterest("well");
    for (int roll = 0; roll < 20; ++roll) EXPECT_EQ(Village()->RollPoint("townsfolk")->id, "bench");
}

// A villager whose roll finds nothing holds nothing, so that letting it go later cannot free another's point.
TEST_F(VillageLifeTest, AVillagerWithNoFreePointNamesNone) {
    log.ExpectError("no free points");
    // With the well locked only the bench is left: the baker takes it and the miller's roll finds
    // nothing, which logs the expected error.
    simulator.LockPointOfInterest("well");
    simulator.RollActivityForGroup("townsfolk");
    ASSERT_EQ(baker->occupiedPointOfInterest, "bench");
    // The baker still holds the bench here, so the next roll must make him give it up without
    // finding another.
    simulator.LockPointOfInterest("bench");
    simulator.RollActivityForGroup("townsfolk");
    EXPECT_TRUE(baker->occupiedPointOfInterest.empty());

    simulator.UnlockPointOfInterest("bench");
    // Out of the group, the baker can't take the bench again, so it goes to the miller.
    simulator.RemoveWgoFromGroup(baker);
    simulator.RollActivityForGroup("townsfolk");
    ASSERT_EQ(Point("bench")->occupiedBy, miller->UniqueId());
    Home()->RemoveWgoData(baker);
    EXPECT_EQ(Point("bench")->occupiedBy, miller->UniqueId());
}

// The record given joins its group, even when another object of its definition came first.
TEST_F(VillageLifeTest, TheRecordFormJoinsTheRecordItIsGiven) {
    const Ref<WgoData> secondBaker = Home()->AddWgoData("baker", {5, 0, 5});
    // A new object joins its group when made, so it is taken out first; otherwise the call under
    // test would prove nothing.
    simulator.RemoveWgoFromGroup(secondBaker);
    ASSERT_FALSE(Village()->GetGroupById("townsfolk")->wgos.Contains(secondBaker->UniqueId()));

    simulator.AddWgoToGroupFromBalance(secondBaker);

    const List<SGuid>& members = Village()->GetGroupById("townsfolk")->wgos;
    EXPECT_TRUE(members.Contains(secondBaker->UniqueId()));
    EXPECT_TRUE(members.Contains(baker->UniqueId())) << "the first baker stays where he was";
}

TEST_F(VillageLifeTest, SavingAndContinuingKeepsThePoints) {
    simulator.RollActivityForGroup("townsfolk");
    // Point and id are copied before the reload, to be compared with the record found afterwards
    // by that id.
    const std::string bakersPoint = baker->occupiedPointOfInterest;
    const SGuid bakerId = baker->UniqueId();
    SaveAndLoad();
    Village()->PrepareForGame();
    const Ref<WgoData> loaded = World()->GetWgoData(bakerId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->occupiedPointOfInterest, bakersPoint);
    EXPECT_EQ(Point(bakersPoint)->occupiedBy, bakerId);
    EXPECT_EQ(Village()->actionsData.Count(), 2);
}

}  // namespace
}  // namespace hollowmere
