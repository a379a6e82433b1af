/*
 * Checks how ruined houses and town clusters are repaired, in a small world that holds one hut
 * with two broken stages. The fixture registers which repaired model replaces which broken one,
 * and the tests then repair the hut either directly through TownUtils or through the records of a
 * cluster component. The town's quality, read from the save's town system, shows whether a house
 * has been completed. The registered mappings sit in a static service that outlives a single test,
 * so they have to be put back at the end of each one.
 */
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownClusterData.h"
#include "game/town/TownClusterRepairWgoComponent.h"
#include "game/town/TownSystem.h"
#include "game/town/TownUtils.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/WsoRepairablePartData.h"
#include "game/world/data/WsoRepairableStage.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"
#include "game/world/objects/ConstructorPartReplacementService.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view ROWS = R"(
itemDefs: [{id: empty}, {id: inventory}]
wgoDefs: [{id: rubble_heap}, {id: well}, {id: cluster_marker}]
wsoDefs: [{id: hut, replacementConfigId: hut_repairs, townQuality: 15}, {id: plain_wall}, {id: new_fence}]
)";

// Two stages of one broken part each.
constexpr std::string_view HUT = R"(
children:
  Walls:
    WsoRepairableStage:
    children:
      Wall: {ConstructorPart: {constructorPartChildData: {pathToObject: hut/cracked.prefab}}}
  Roof:
    WsoRepairableStage:
    children:
      Beams: {ConstructorPart: {constructorPartChildData: {pathToObject: hut/beams.prefab}}}
)";

class TownRepairTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(ROWS);
        // The broken ids match the file names of the parts' prefabs without folder and extension,
        // so cracked stands for hut/cracked.prefab and beams for hut/beams.prefab. A part whose
        // name is in no mapping would have nothing to be replaced with.
        const auto repairs = Read<Ref<ConstructorPartReplacementConfig>>(
            ParseYaml("mappings: [{brokenModelIds: [cracked], repairedModelId: wall}, {brokenModelIds: [beams], "
                      "repairedModelId: roof}]"));
        // A house finds its mappings by this name, so it must equal the replacementConfigId in the
        // hut's def.
        repairs->SetName("hut_repairs");
        ConstructorPartReplacementService::Initialize();
        ConstructorPartReplacementService::RegisterConfig(repairs);
        hut = AddHouse("hut");
        MainGame::GetPlayerData()->currentGameSceneId = "Home";
    }

    void TearDown() override {
        MainGame::SetInstance(nullptr);
        WorldDataTest::TearDown();
        ConstructorPartReplacementService::Reload();  // the shipped configs in place of the test's
    }

    // Adds a structure of the given def and makes it ruined. The stages come from the HUT tree
    // whatever the def is, so plain_wall gets the same two broken stages as the hut and differs
    // only in having no replacement config.
    Ref<WsoData> AddHouse(std::string_view defId) {
        Ref<WsoData> house;
        World()->AddWsoData(std::string(defId), {3, 0, 3}, "Home", house);
        const Ref<WsoRepairablePartData> parts = house->GetOrCreateRepairablePartData();
        for (const auto& marker : Spawn(HUT)->GetComponentsInChildren<WsoRepairableStage>()) {
            // The index of a new stage is the number of stages already there, so Walls becomes 0
            // and Roof becomes 1. These are the numbers that the tests hand to RepairHouse.
            parts->AddStage(marker->CreateStageData(parts->Stages().Count()));
        }
        return house;
    }

    int Quality() const { return game->GetGameSave()->townSystem->Quality(); }

    Ref<WsoData> hut;
};

// The return value counts what was repaired: 1 for a stage given by its index, and 0 for -1, which
// names no single stage, once nothing is left to do. One finished stage gives no quality yet; the
// second brings the def's full 15, and a further call must not add it again.
TEST_F(TownRepairTest, AHouseGivesItsQualityOnceWhenItsLastStageIsRepaired) {
    EXPECT_EQ(TownUtils::RepairHouse(hut, 0), 1);
    EXPECT_EQ(Quality(), 0);
    EXPECT_EQ(TownUtils::RepairHouse(hut, 1), 1);
    EXPECT_EQ(Quality(), 15);
    EXPECT_EQ(TownUtils::RepairHouse(hut, -1), 0);
    EXPECT_EQ(Quality(), 15);
    EXPECT_EQ(TownUtils::RepairHouse(AddHouse("plain_wall"), -1), 0) << "nothing says how to repair it";
}

TEST_F(TownRepairTest, AClusterClearsEveryRecordsWreckageBeforeItPlacesAnything) {
    // The rubble lies at the same position as the well that the second record places, so the well
    // takes the spot that the first record frees.
    const Ref<WgoData> rubble = Home()->AddWgoData("rubble_heap", {1, 0, 1});
    Ref<WsoData> wall;
    World()->AddWsoData("plain_wall", {6, 0, 6}, "Home", wall);
    const Ref<TownClusterRepairWgoComponent> cluster = New<TownClusterRepairWgoComponent>();
    // The mode is left at its default here, under which the structures listed as destroyed are
    // removed from the world.
    const Ref<TownClusterDataDto> clearing = New<TownClusterDataDto>();
    clearing->destroyedWgoUniqueIds.Add(rubble->UniqueId());
    clearing->destroyedWsoUniqueIds.Add(wall->UniqueId());
    const Ref<TownClusterDataDto> building = New<TownClusterDataDto>();
    // In this mode the listed structures are houses to be repaired, not removed. Both stages of
    // the hut are done in one go, which gives the quality of 15 checked below.
    building->handleDestroyedWsoMode = HandleDestroyedWsoMode::HouseRepair;
    building->destroyedWsoUniqueIds.Add(hut->UniqueId());
    const Ref<ClusterWgoData> well = New<ClusterWgoData>();
    well->wgoId = "well";
    well->position = {1, 0, 1};
    building->repairedWgoData.Add(well);
    const Ref<ClusterWgoData> fence = New<ClusterWgoData>();
    // A record describes the structures it places with the same type as its objects, so wgoId
    // holds the id of a structure def here.
    fence->wgoId = "new_fence";
    building->repairedWsoData.Add(fence);
    cluster->Configurations().Add(clearing);
    cluster->Configurations().Add(building);

    cluster->DoRepairLogic();

    EXPECT_FALSE(World()->GetWgoData(rubble->UniqueId()));
    EXPECT_FALSE(World()->GetWsoData(wall->UniqueId())) << "a destroying record takes the structure away";
    EXPECT_TRUE(World()->GetWsoData(hut->UniqueId())) << "a repairing record keeps the house";
    EXPECT_EQ(Quality(), 15);
    EXPECT_TRUE(World()->GetWgoData("well"));
    EXPECT_EQ(World()->GetWsoDataByDefId("new_fence").Count(), 1);
}

// A record made from a cluster asset keeps the objects, but its structures keep only their places and so build none.
TEST_F(TownRepairTest, AClusterAssetsRecordPlacesItsObjectsButNotItsStructures) {
    const Ref<TownClusterData> asset = New<TownClusterData>();
    asset->id = 7;
    asset->handleDestroyedWsoMode = HandleDestroyedWsoMode::HouseRepair;
    asset->destroyedWsoUniqueIds.Add(hut->UniqueId());
    const Ref<ClusterWgoData> well = New<ClusterWgoData>();
    well->wgoId = "well";
    well->position = {2, 0, 2};
    asset->repairedWgoData.Add(well);
    const Ref<ClusterWsoData> fence = New<ClusterWsoData>();
    // An asset names a structure by its asset reference, while a record needs a def id to build
    // one. The conversion carries the position over but does not turn the reference into an id.
    fence->assetReference = AssetReference("WSOs/new_fence");
    fence->position = {4, 0, 4};
    asset->repairedWsoData.Add(fence);

    const Ref<TownClusterDataDto> record = asset->ToDto();
    EXPECT_EQ(record->id, 7);
    EXPECT_EQ(record->handleDestroyedWsoMode, HandleDestroyedWsoMode::HouseRepair);
    ASSERT_EQ(record->repairedWgoData.Count(), 1);
    EXPECT_NE(record->repairedWgoData[0], well) << "a copy, not the asset's own entry";
    ASSERT_EQ(record->repairedWsoData.Count(), 1);
    EXPECT_TRUE(record->repairedWsoData[0]->wgoId.empty());
    EXPECT_EQ(record->repairedWsoData[0]->position, Vector3(4, 0, 4));

    const Ref<TownClusterRepairWgoComponent> cluster = New<TownClusterRepairWgoComponent>();
    cluster->Configurations().Add(record);
    // The converted record goes through the same repair as one made by hand, so the outcome shows
    // what survived the conversion: the well stands at the asset's position and no fence exists.
    cluster->DoRepairLogic();
    EXPECT_EQ(World()->GetWgoData("well")->Position(), Vector3(2, 0, 2));
    EXPECT_TRUE(World()->GetWsoDataByDefId("new_fence").IsEmpty());
}

}  // namespace
}  // namespace hollowmere
