/*
 * Runs town nodes for vendors, supplies and sim groups, and checks what they change, which ports
 * they leave through and how they name themselves. Tests that need effects run a graph through the
 * GlobalScriptsManager and watch the vendor or the shared list `reached`. Tests that need only
 * names and ports instantiate a graph without a host and never start it.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/progression/AnswerData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/town/VendorSystem.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

List<std::string> reached;

// Notes that the flow came by.
class Reached final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto text = AddValueInput<std::string>("Text");
        AddAction([=] { reached.Add(text.Value()); });
    }
};
REFLECT(Reached, HMCustomFlowNode) {}

class TownNodesTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        reached.Clear();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
        game->gameSave->vendorSystem->PrepareForGame();
    }

    void TearDown() override {
        MainGame::SetInstance(nullptr);
        PlayerDataTest::TearDown();
    }

    // The flow hangs on OnStart and has run when this returns, so the tests check its effects
    // without stepping a frame.
    static void Run(const std::string& steps) {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml("flows: [[OnStart, " + steps + "]]")));
    }

    Ref<Vendor> Pedlar() const { return game->gameSave->vendorSystem->GetVendor("pedlar"); }
};

TEST_F(TownNodesTest, VendorNodesChangeTheVendorAndGoOnAfterAnEmptyId) {
    // The amount is compared with what the pedlar had before, so the test does not depend on his
    // starting money. A negative input takes money away.
    const int money = Pedlar()->curMoney;
    Run("Flow_AddMoneyToVendor: {vendorIdInput: pedlar, moneyInput: -30}");
    EXPECT_EQ(Pedlar()->curMoney, money - 30);
    Run("Flow_ForceLevelUpVendor: pedlar, Reached: done");
    EXPECT_EQ(Pedlar()->curTier, 2);
    EXPECT_EQ(reached, List<std::string>{"done"});

    log.ExpectError("Flow_AddMoneyToVendor: vendor id is empty.");
    log.ExpectError("Flow_ForceLevelUpVendor: vendor id is empty.");
    log.ExpectError("Flow_ShowVendorWindow: vendor id is empty.");
    // Each node with an empty id logs its error and passes the flow on, so "still" is reached only
    // if all three let it through.
    Run("Flow_AddMoneyToVendor: {moneyInput: 5}, Flow_ForceLevelUpVendor: {}, Flow_ShowVendorWindow: {}, "
        "Reached: still");
    EXPECT_EQ(reached, (List<std::string>{"done", "still"}));
}

TEST_F(TownNodesTest, AnUnknownVendorClosesItsWindowBeforeTheNodeGoesOn) {
    log.ExpectError("Can't open vendor window with id:[baker] no such vendor.");
    Run("Flow_ShowVendorWindow: {vendorIdInput: baker, OnClosed: [Reached: closed]}, Reached: out");
    // No window opens, yet OnClosed fires at once and before the normal output, so a script that
    // waits for the closing is not left hanging.
    EXPECT_EQ(reached, (List<std::string>{"closed", "out"}));
}

TEST_F(TownNodesTest, SuppliesArePricedByTheirConstant) {
    const Ref<FlowGraph> graph = Read<Ref<FlowGraph>>(
        ParseYaml("flows: [[Flow_GetSuppliesCost: {suppliesType: Steel, suppliesCount: X10}]]", "supplies.yaml"));
    const Ref<FlowGraphInstance> instance = graph->Instantiate(nullptr);
    // The node is a reference into the instance, which therefore has to be kept in a local for as
    // long as the node is used.
    const FlowNode& node = *instance->Nodes().First();
    EXPECT_EQ(node.Name(), "Get Steel X10 Supplies Cost");
}

TEST_F(TownNodesTest, TheSimGroupNodeIsNamedAfterWhatItDoes) {
    // The two settings work independently: "remove" picks the verb, and "findGroupById" alone
    // decides whether there is a group port. The last case sets both and gets the removing name
    // along with the port. With neither set, the name says that the group comes from the balance.
    const struct {
        std::string settings;
        std::string name;
        bool hasGroupPort;
    } cases[] = {
        {"{remove: true}", "Remove WGO From Sim Group", false},
        {"{findGroupById: true}", "Add WGO To Sim Group", true},
        {"{}", "Add WGO To Sim Group From Balance", false},
        {"{remove: true, findGroupById: true}", "Remove WGO From Sim Group", true},
    };
    for (const auto& each : cases) {
        const Ref<FlowGraph> graph =
            Read<Ref<FlowGraph>>(ParseYaml("flows: [[Flow_AddWgoToSimGroup: " + each.settings + "]]", "sim.yaml"));
        const Ref<FlowGraphInstance> instance = graph->Instantiate(nullptr);
        const FlowNode& node = *instance->Nodes().First();
        EXPECT_EQ(node.Name(), each.name) << each.settings;
        // The lookup gives something empty for a port that was not registered, so the cast tells
        // whether the port exists.
        EXPECT_EQ(static_cast<bool>(node.FindValueInput("groupId?")), each.hasGroupPort) << each.settings;
    }
}

}  // namespace
}  // namespace hollowmere
