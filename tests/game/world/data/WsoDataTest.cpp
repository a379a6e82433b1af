/*
 * Builds a ruin from YAML text, repairs it through its part data and compares the model ids it
 * then shows. SetUp turns the spawned stage markers into stage data on one WsoData, and the tests
 * drive that data with a replacement config read from a second YAML text. ShownModels flattens
 * stages and parts, in order, into one string, so a single comparison covers order, swaps and
 * deletions.
 */
#include "engine/reflect/Serializer.h"
#include "game/definitions/WSODef.h"
#include "game/world/data/WsoRepairablePartData.h"
#include "game/world/data/WsoRepairableStage.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

// Walls is moved and scaled so that a part's position can be seen to stay relative to its stage:
// the test expects (1, 0, 0) for Wall, not the world position. Nameless yields no part, so it is
// missing from the expected listing.
constexpr const char* RUIN = R"(
children:
  Walls:
    position: [2, 0, 0]
    scale: [2, 2, 2]
    WsoRepairableStage:
    children:
      Wall: {position: [1, 0, 0], scale: [-1, 1, 1], ConstructorPart: {constructorPartChildData: {pathToObject: hut/cracked.prefab}}}
      Rubble: {active: false, ConstructorPart: {constructorPartChildData: {pathToObject: hut/rubble.prefab}}}
      Nameless: {ConstructorPart: {constructorPartChildData: {pathToObject: hut.old/model}}}
  Roof:
    WsoRepairableStage:
    children:
      Beams: {ConstructorPart: {constructorPartChildData: {pathToObject: hut/beams.prefab}}}
)";

// The beams mapping gives no asset paths, so that repair has to work from model ids alone.
constexpr const char* REPAIRS = R"(
mappings:
  - {brokenModelIds: [cracked], brokenAssetPaths: [hut/cracked], repairedModelId: wall, repairedAssetPath: hut/wall}
  - {brokenModelIds: [beams], repairedModelId: roof}
deletionModelIds: [rubble]
)";

class WsoDataTest : public BalanceTest {
protected:
    void SetUp() override {
        ruin = New<WsoData>(UseBalance("wsoDefs: [{id: ruin}]")->GetData<WSODef>("ruin"));
        repairs = ruin->GetOrCreateRepairablePartData();
        for (const auto& marker : Spawn(RUIN)->GetComponentsInChildren<WsoRepairableStage>()) {
            // The count is read before the stage is added, so Walls gets index 0 and Roof index 1.
            repairs->AddStage(marker->CreateStageData(repairs->Stages().Count()));
        }
    }

    std::string ShownModels(const Ref<WsoData>& structure) const {
        std::string models;
        for (const auto& stage : structure->GetOrCreateRepairablePartData()->Stages()) {
            for (const auto& part : stage->PartsData()) models += "[" + part->GetCurrentModelId(config) + "]";
        }
        return models;
    }

    Ref<ConstructorPartReplacementConfig> config = Read<Ref<ConstructorPartReplacementConfig>>(ParseYaml(REPAIRS));
    Ref<WsoData> ruin;
    Ref<WsoRepairablePartData> repairs;
};

TEST_F(WsoDataTest, RepairingARuinSwapsItsPartsStageByStage) {
    const Ref<ConstructorPartStateData> wall = repairs->GetStage(0)->PartsData().First();
    EXPECT_EQ(wall->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(wall->LocalXScale(), -1);
    EXPECT_EQ(wall->GetCurrentAssetPath(config), "hut/cracked");
    EXPECT_EQ(ShownModels(ruin), "[cracked][rubble][beams]");

    // The result counts changed parts: cracked becomes wall and rubble is deleted. A deleted part
    // stays in the list with an empty id, hence the empty brackets. RepairAllStages later returns
    // 1, because just the beams are left to change.
    EXPECT_EQ(repairs->RepairStage(0, config), 2);
    EXPECT_EQ(ShownModels(ruin), "[wall][][beams]");
    EXPECT_EQ(wall->GetCurrentAssetPath(config), "hut/wall");
    EXPECT_FALSE(repairs->AreAllStagesRepaired());

    EXPECT_EQ(repairs->RepairAllStages(config), 1);
    EXPECT_EQ(ShownModels(ruin), "[wall][][roof]");
    EXPECT_TRUE(repairs->AreAllStagesRepaired());

    repairs->ResetAllStages();
    EXPECT_EQ(ShownModels(ruin), "[cracked][rubble][beams]");
}

TEST_F(WsoDataTest, ARepairIsSavedButLeavesEarlierCopiesAlone) {
    // The copy is taken before the repair and shares the ruin's unique id, yet must keep its own
    // part state.
    const Ref<WsoData> copy = ruin->CreateDataFromMe({5, 0, 0}, "Home", true);
    repairs->RepairStage(1, config);

    EXPECT_EQ(copy->UniqueId(), ruin->UniqueId());
    EXPECT_EQ(ShownModels(copy), "[cracked][rubble][beams]");
    EXPECT_EQ(ShownModels(DeserializeGraph<WsoData>(SerializeGraph(ruin))), "[cracked][rubble][roof]");
}

}  // namespace
}  // namespace hollowmere
