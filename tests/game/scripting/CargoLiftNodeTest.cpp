/*
 * Runs the Flow_OperateCargoLift node in a small world and checks what it moves from a chest to
 * the lift and which store it names as the target. The items to load are chosen by number values
 * on the lift, named after the items. A lift with a load and a target is left as it is by a
 * further run.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// A cargo lift in the yard with two chests to load from, and two possible stores to deliver to, the first of which
// the world does not hold.
class CargoLiftNodeTest : public WorldDataTest {
protected:
    // The lift's size of 10 limits pieces, not stacks: it ends with 6 stones and 4 planks, though
    // one stack could hold 20. The name missing_store has no object definition, so the search for
    // a target has to move on to far_store.
    static constexpr const char* BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: stone, stackCount: 20}
  - {id: plank, stackCount: 20}
  - {id: coal, stackCount: 20}
wgoDefs:
  - {id: chest, inventorySize: 4, openInMultiInventory: true}
  - {id: cargo_lift, inventorySize: 10}
  - {id: far_store, inventorySize: 20}
porterStationDefs:
  - {id: cargo_lift, items: [stone, plank, coal], customTargets: ["", missing_store, far_store]}
worldZoneDefs: [{id: yard}]
)";

    void SetUp() override {
        StartWorld(BALANCE);
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
        lift = Home()->AddWgoData("cargo_lift", {2, 0, 2});
        chest = Home()->AddWgoData("chest", {4, 0, 4});
        Home()->AddWgoData("far_store", {40, 0, 40});
    }

    void Operate() const {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml(
            "flows: [[OnEvent: go, {Flow_OperateCargoLift: {WgoData: {variable: lift}}}]]", "cargo_lift.yaml")));
        // The script just started is the last one running. Its variable must be set before the
        // event fires, as the node reads the lift from it.
        const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
        host->Runner()->Variables()->Set("lift", FlowValue::Of(lift));
        host->FireEvent("go");
    }

    int OnLift(std::string_view itemId) const { return lift->GetInventory()->Data()->GetTotalCountInInventory(itemId); }

    Ref<WgoData> lift;
    Ref<WgoData> chest;
};

TEST_F(CargoLiftNodeTest, LoadsTheSelectedItemsUpToItsCapacityAndNamesTheFirstStoreThatExists) {
    // Stone takes 6 of the 10 places, which leaves 4 for the 8 planks, so 4 planks stay in the
    // chest.
    chest->GetInventory()->AddItemToInventory(New<Item>("stone", 6));
    chest->GetInventory()->AddItemToInventory(New<Item>("plank", 8));
    chest->GetInventory()->AddItemToInventory(New<Item>("coal", 5));
    lift->SetGameRes("stone", 1);
    lift->SetGameRes("plank", 1);
    lift->SetGameRes("coal", 2);  // only 1 selects

    Operate();
    EXPECT_EQ(OnLift("stone"), 6);
    EXPECT_EQ(OnLift("plank"), 4);
    EXPECT_EQ(OnLift("coal"), 0);
    EXPECT_EQ(chest->GetInventory()->Data()->GetTotalCountInInventory("plank"), 4) << "what did not fit stays";
    EXPECT_EQ(lift->GetGameResStr().Get("target_storage_wgo"), "far_store");

    // These two give a second run something new to fetch, so a change would show.
    chest->GetInventory()->AddItemToInventory(New<Item>("stone", 2));
    Operate();
    EXPECT_EQ(OnLift("stone"), 6) << "a load not yet delivered keeps the lift busy";
}

TEST_F(CargoLiftNodeTest, WithNothingSelectedInStockItEndsEmptyAndStaysFree) {
    lift->SetGameRes("stone", 1);
    // No target goes with this leftover piece, and it doesn't make the lift busy: the run clears
    // it out. The chest holds no stone, so nothing replaces it.
    lift->GetInventory()->AddItemToInventory(New<Item>("coal", 1));
    Operate();
    EXPECT_EQ(OnLift("coal"), 0) << "the lift is emptied before it loads";
    EXPECT_TRUE(lift->GetGameResStr().Get("target_storage_wgo").empty());
}

}  // namespace
}  // namespace hollowmere
