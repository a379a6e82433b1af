/*
 * Runs short YAML graphs of game nodes and checks which branches the flow took and what it
 * changed. Run hands a graph to the scripts manager: one that begins with OnStart has done its
 * work when Run returns, one with OnEvent waits for the test to fire it. Mark nodes write down
 * their text in the shared list passed, so a test can compare both the branches and their order.
 * The split of item pieces and the table of node ports are checked without a running script.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/scripting/nodes/ItemShares.h"
#include "game/world/data/WgoData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// Kept outside the fixture because Mark nodes are created by the graph reader, which knows nothing
// of the test. It outlives each test, so SetUp clears it.
List<std::string> passed;

// Notes that the flow came by.
class Mark final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto text = AddValueInput<std::string>("Text");
        // The text is read when the flow arrives, not when the ports are registered. The same node
        // can therefore note a different text on another pass.
        AddAction([=] { passed.Add(text.Value()); });
    }
};
// Makes the node known to the reader by name, so that a graph can write "Mark: a".
REFLECT(Mark, HMCustomFlowNode) {}

class GameNodesTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        passed.Clear();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
    }

    // Takes a YAML list of flows. Tests that fire events fetch their script with
    // RunningScripts().First(), which fits only while they have run a single graph.
    static void Run(const std::string& flows) {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml("flows: " + flows, "nodes.yaml")));
    }
};

// Outputs are named by the position of a case, not by its value. With the cases 5, 7, 5 an index
// of 5 leaves through '0' and '2', 7 leaves through '1', and 6 matches none and takes Default.
TEST_F(GameNodesTest, SwitchIntCustomCallsEveryMatchingCaseOrTheDefault) {
    const std::string cases =
        "{intCases: [5, 7, 5], Index: {variable: value}, '0': [Mark: a], '1': [Mark: b], "
        "'2': [Mark: c], Default: [Mark: none]}";
    for (const auto& [value, expected] :
         List<std::pair<int, List<std::string>>>{{5, {"a", "c"}}, {7, {"b"}}, {6, {"none"}}}) {
        passed.Clear();
        // Doubled braces come out of Format as single ones. The cases go in as an argument, so
        // their own braces need no doubling.
        Run(Format("[[OnStart, SetVariable: {{name: value, Value: {0}}}, SwitchIntCustom: {1}]]", value, cases));
        EXPECT_EQ(passed, expected) << value;
    }
    passed.Clear();
    // With no cases at all, any index goes to Default.
    Run("[[OnStart, SwitchIntCustom: {Index: 3, Default: [Mark: none]}]]");
    EXPECT_EQ(passed, (List<std::string>{"none"}));
}

// The flow reaches the join at inputs 0, 0, 2 and 1. The second arrival at 0 adds nothing, since
// each of the three inputs counts once, so three arrivals answer "waiting" and only the fourth, at
// the last open input, ends the wait.
TEST_F(GameNodesTest, WaitForFlowJoinsItsInputsAndStartsAgain) {
    Run(R"(
  - [OnEvent: go, InSequence: {count: 4, "0": [goto: join.0], "1": [goto: join.0], "2": [goto: join.2], "3": [goto: join.1]}]
  - - Flow_WaitForFlow: {inputFlowsWaitCount: 3, WaitEnded: [Mark: ended], WhileWaiting: [Mark: waiting]}
      label: join
)");
    GlobalScriptsManager::Instance()->RunningScripts().First()->FireEvent("go");
    EXPECT_EQ(passed, (List<std::string>{"waiting", "waiting", "waiting", "ended"}));
}

// The belt stays empty in both runs, so only the main inventory can change the answer. "full" here
// means no more than not empty: one stack lies in four slots.
TEST_F(GameNodesTest, AnEmptyToolBeltDoesNotMakeAFullInventoryEmpty) {
    player->inventory = New<Inventory>("inventory", 4);
    player->toolBeltInventory = New<Inventory>("toolBeltInventory", 4);
    player->inventory->Data()->AddItemToInventory(New<Item>("plank", 2));
    const std::string test =
        "[[OnStart, Flow_HasItem: {isForPlayer: true, isInventoryEmpty: true, Yes: [Mark: empty], "
        "No: [Mark: full]}]]";
    Run(test);
    player->inventory->Data()->RemoveItemFromInventoryById("plank");
    Run(test);
    EXPECT_EQ(passed, (List<std::string>{"full", "empty"}));
}

TEST_F(GameNodesTest, IsMovingWithoutARecordAnswersNo) {
    // The id "nobody" finds no record. The node reports that and still leaves through an output,
    // so the script does not stall.
    log.ExpectError("Flow_IsMovingByMovementComponent: WGOData is null");
    Run("[[OnStart, Flow_IsMovingByMovementComponent: {findById: true, WgoData: nobody, "
        "'<color=green>✔</color>': [Mark: moving], '<color=red>✘</color>': [Mark: still]}]]");
    EXPECT_EQ(passed, (List<std::string>{"still"}));
}

TEST_F(GameNodesTest, ABlankExpressionIsNoRuleAndTheFlowGoesOn) {
    // The expression is a single space rather than nothing, so a test of its length alone would
    // let it through to the parser.
    Run(R"([[OnStart, Flow_MireExpression: {Expression: " "}, Mark: on]])");
    EXPECT_EQ(passed, (List<std::string>{"on"}));
}

TEST_F(GameNodesTest, ATeleportWithoutDestinationGivesTheControlBack) {
    Run("[[OnStart, Flow_TeleportPlayer: {}, Mark: on]]");
    EXPECT_EQ(passed, (List<std::string>{"on"}));
    // Control is taken and returned by type. If the teleport's own hold were left behind, the
    // player would stay without control though no teleport is under way.
    EXPECT_TRUE(game->playerController->IsControlEnabledByType(TakenControlType::ByTeleport));
}

// Excluded records are kept as id strings, so the bench needs a unique id first. The null beside
// it must be skipped and leave no entry.
TEST_F(GameNodesTest, TutorialModeExemptsOnlyTheRecordsThatAreThere) {
    Run(R"([[OnEvent: on, Flow_EnableTutorialMode: {isEnable: true, wgos: {variable: spared}}],
            [OnEvent: off, Flow_EnableTutorialMode: {}]])");
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().First();
    const Ref<WgoData> bench = NewBare<WgoData>();
    bench->SetUniqueId(SGuid::NewGuid());
    // Variables can be set only once the script exists, which is why these flows wait for an event
    // instead of beginning with OnStart.
    host->Runner()->Variables()->Set("spared", FlowValue::Of(List<Ref<WgoData>>{bench, nullptr}));

    host->FireEvent("on");
    EXPECT_TRUE(player->isInTutorialMode);
    EXPECT_EQ(player->tutorialModeExcludedList, (List<std::string>{bench->UniqueId().ToString()}));
    // The "off" flow gives no settings, and the defaults turn the mode off. The list has to go
    // with it, or the bench would still be exempt the next time.
    host->FireEvent("off");
    EXPECT_FALSE(player->isInTutorialMode);
    EXPECT_TRUE(player->tutorialModeExcludedList.IsEmpty());
}

// A world object drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2, where
// rounding down would give -3. The player keeps 2.9 as it is.
TEST_F(GameNodesTest, AWorldObjectKeepsWholeResourcesAndThePlayerFractions) {
    Run(R"([[OnEvent: give, InSequence: {count: 3,
              "0": [Flow_AddGameRes: {giveType: Add, WgoData: {variable: bench}, GameresName: nails, GameresValue: 2.9}],
              "1": [Flow_AddGameRes: {giveType: Add, WgoData: {variable: bench}, GameresName: dents, GameresValue: -2.9}],
              "2": [Flow_AddGameRes: {giveType: Add, addToPlayer: true, GameresName: nails, GameresValue: 2.9}]}]])");
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().First();
    const Ref<WgoData> bench = NewBare<WgoData>();
    host->Runner()->Variables()->Set("bench", FlowValue::Of(bench));
    host->FireEvent("give");
    EXPECT_EQ(bench->GetGameRes("nails"), 2);
    EXPECT_EQ(bench->GetGameRes("dents"), -2);
    EXPECT_FLOAT_EQ(player->GetRes("nails"), 2.9f);
}

// Each share is a record's index and its number of pieces, and records that get nothing are left
// out. For 7 over 3 the odd piece goes to the first record: 3, 2, 2. Of 3 over 5 the first three
// records get one each, while 2 over 5 go together to the first. No pieces or no records give an
// empty list, so a count of zero is never divided by.
TEST(ItemShares, ASplitLosesNoPiece) {
    struct Case {
        int pieces;
        int records;
        List<ItemShare> shares;
    };
    const List<Case> cases = {
        {6, 3, {{0, 2}, {1, 2}, {2, 2}}},
        {7, 3, {{0, 3}, {1, 2}, {2, 2}}},
        {3, 5, {{0, 1}, {1, 1}, {2, 1}}},
        {2, 5, {{0, 2}}},
        {0, 3, {}},
        {4, 0, {}},
    };
    for (const Case& split : cases) {
        EXPECT_EQ(ShareItemPieces(split.pieces, split.records), split.shares)
            << split.pieces << " over " << split.records;
    }
}

// A node as content writes it, the ports that its settings give it, and ports that they take away.
struct NodePorts {
    const char* node;
    List<std::string> present;
    // The default lets a row leave this list out when its settings take no port away.
    List<std::string> absent = {};
};

// Looks through all four kinds of port, so a row proves that an id exists, not whether it is an
// input or an output. An absent id must be missing from every kind.
bool HasPort(const FlowNode& node, const std::string& id) {
    return node.FindFlowInput(id) || node.FindFlowOutput(id) || node.FindValueInput(id) || node.FindValueOutput(id);
}

// There is no fixture here to prepare the game's data, so the test loads the balance itself before
// building any node.
TEST(GameNodePorts, EachNodeIsBuiltByNameWithThePortsOfItsSettings) {
    GameBalance::LoadGameBalance();
    // Ids are compared by exact case: Flow_SetWGOPosition has "GDPointData" but must lack
    // "gdPointData". Rows with the same node show what one setting changes, as with
    // Flow_CameraFly, where returnToPlayer removes the target port even though useWgoDataAsTarget
    // is set. The lists need not name every port, so an extra one goes unnoticed.
    const NodePorts cases[] = {
        {"Flow_GoTo: {}",
         {"WgoData", "In", "Out", "OnFinish", "GDPointData", "Speed", "gdPointId", "navigation", "fireEventOnFinish"}},
        {"Flow_GoTo: {movePlayer: true, useGdDataInsteadId: true}",
         {"In", "OnFinish", "gdPointData"},
         {"WgoData", "gdPointId"}},
        {"Flow_StopGoTo: {stopPlayer: true}", {"In", "Out"}, {"WgoData"}},
        {"Flow_TeleportPlayer: {teleportDestination: DockPoint, isNeedApplyPreset: true}",
         {"In", "Out", "OnSceneLoaded", "presetNameToApply", "WgoData"},
         {"GDPointData"}},
        {"Flow_GoToSleep: {sleepWithMaxEnergy: true}",
         {"In", "Out", "OnFinished", "WgoData"},
         {"OnFinishedIfNoNeedToSleep"}},
        {"Flow_SetDirection: {isForPlayer: true, setDirectionToPos: true}",
         {"In", "Out", "lookAtPos"},
         {"WgoData", "direction"}},
        {"Flow_PlayerDropOverhead: {}", {"In", "Out", "item"}},
        {"Flow_FindWgoData: {getList: true, displayFoundStateOuput: true}",
         {"wgoDataList", "customTag", "wasFound"},
         {"wgoId", "wgoData"}},
        {"Flow_AddInteractionEvent: {}", {"In", "Out", "WgoData", "eventId"}},
        {"Flow_TryInteract: {}", {"In", "Out", "OnSuccess", "OnFail"}},
        {"Flow_SetWGOPosition: {findGdPointById: true}",
         {"WgoData", "In", "Out", "GDPointData", "gdPointId"},
         {"gdPointData"}},
        {"Flow_DropItem: {dropTargetType: GDPoint, shouldFly: true, customCountForItem: true}",
         {"item", "count", "gdPointDataDropOn", "gdPointDataFlyTarget", "droppedItem"},
         {"wgoDataDropOn"}},
        {"Flow_AddItem: {instanceAsInput: true, addToPlayer: true}",
         {"In", "Out", "Item", "itemId"},
         {"ItemId", "WgoData"}},
        {"Flow_RemoveItemsFromWgoData: {}", {"WgoData", "itemId", "removedItems", "removedCount"}},
        {"Flow_SetDropPosition: {useGdPoint: true}", {"item", "gdPoint", "disableCollision"}, {"position"}},
        {"Flow_FindGdPoint: {getList: true, getView: true, findByCustomTag: true}",
         {"customTag", "gdPointDataList", "gdPointList"},
         {"id", "pos"}},
        {"Flow_GetGdPos: {infoType: Id}", {"GDPointData", "Id"}, {"Pos"}},
        {"Flow_SetGdPointState: {}", {"in", "out", "gdPoint", "enabled"}},
        {"Flow_TimeController: {timeControlType: SetFake}", {"In", "Out", "IsStartGameTime", "Time [0;1]"}},
        {"Flow_TimeController: {timeControlType: Pause}", {"In", "Out"}, {"Time [0;1]"}},
        {"Flow_OnTimeOfDayEvent: {}", {"OnTimeOfDay", "timeToCall"}},
        {"Flow_IsTimeInBetween: {}", {"In", "timeFrom", "timeTo", "<color=green>✔</color>", "<color=red>✘</color>"}},
        {"Flow_SetWeatherState: {reset: true}", {"In", "Out"}, {"stateName"}},
        {"Flow_CameraFly: {useWgoDataAsTarget: true}",
         {"In", "Out", "OnFlyComplete", "targetWgoData", "duration"},
         {"targetTransform"}},
        {"Flow_CameraFly: {returnToPlayer: true, useWgoDataAsTarget: true}", {"duration"}, {"targetWgoData"}},
        {"Flow_PlayCameraNoise: {}", {"In", "Out", "Duration", "OnFinished"}},
        {"Flow_PlayDirector: {}", {"WgoData", "In", "Out", "OnFinished"}},
        {"Flow_Cinematic: {}", {"In", "Out", "OnFinished", "enable", "immediate"}},
        {"Flow_SetTriggerToAnimator: {animatorType: SceneObject, setState: true}",
         {"SceneObject", "In", "Out", "AnimationState"},
         {"TriggerName", "WgoData"}},
        {"Flow_SetWgoCustomAnimationState: {remove: true}", {"WgoData", "In", "Out"}, {"TriggerName"}},
        {"Flow_SpawnFX: {}", {"In", "Out", "fxName", "worldPos"}},
        {"Flow_PlaylistControl: {controlType: Stop}", {"In", "Out", "PlaylistId", "restorePreviousTrack", "duration"}},
        {"Flow_PlaylistControl: {controlType: UnPauseWithEase}", {"duration", "ease"}, {"trackId"}},
        {"Flow_PlaySound: {atPosition: true}", {"In", "Out", "SoundId", "Position"}},
        {"Flow_CurrentTrackEquals: {}", {"In", "Yes", "No", "PlaylistId", "TrackId"}},
        {"Flow_GoToWisp: {movePlayer: true}", {"In", "Out", "OnFinish", "gdPointId", "WispInput"}, {"WgoData"}},
        {"Flow_PlayerWisp: {targetType: Vector}", {"In", "Out", "customVector"}, {"gdPoint"}},
        {"Flow_ChangeWispType: {}", {"In", "Out", "OnAnimFinish", "WispType"}},
        {"Flow_SetWispDirection: {}", {"In", "Out", "direction", "WispInput"}, {"WgoData"}},
        {"Flow_OpenPrayRewardWindow: {}", {"WgoData", "In", "Out", "OnClosed"}},
    };
    for (const NodePorts& c : cases) {
        // The node's text becomes one flow of one node, which is why exactly one is expected
        // below.
        const Ref<FlowGraph> graph = Read<Ref<FlowGraph>>(ParseYaml(Format("flows: [[{0}]]", c.node), "ports.yaml"));
        // No host is passed: the ports exist as soon as the graph is instantiated, and nothing is
        // run.
        const Ref<FlowGraphInstance> instance = graph->Instantiate(nullptr);
        // A wrong count ends the whole test, because First() has no right node to give. Port
        // failures below are only recorded, so one run lists them all.
        ASSERT_EQ(instance->Nodes().Count(), 1) << c.node;
        const FlowNode& node = *instance->Nodes().First();
        for (const std::string& id : c.present) EXPECT_TRUE(HasPort(node, id)) << c.node << " lacks " << id;
        for (const std::string& id : c.absent) EXPECT_FALSE(HasPort(node, id)) << c.node << " has " << id;
    }
}

}  // namespace
}  // namespace hollowmere
