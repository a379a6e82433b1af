/*
 * Runs flow graphs written as YAML strings against a small world and checks what their nodes did
 * to its records. The fixture builds one scene, Home, and puts the player in it; a test adds
 * records there, hands its steps to Run, and then looks at the world or at the variables the
 * script left behind. A node's output is read by copying it into a variable with SetVariable,
 * since the variable store is what Run returns.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// Scripts over a small world of one scene, on the shipped balance.
class WorldObjectNodesTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
        game->gameSave->worldData = New<WorldData>();
        // Add looks this scene up by its id, so it must be in the world before a test places a
        // record.
        World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Home}")));
        World()->PrepareForGame();
        player->currentGameSceneId = "Home";
    }

    static Ref<WorldData> World() { return MainGame::GetWorldData(); }
    // A tagged record is taken out, given its tag and added again, so that the world receives it
    // with the tag already set.
    static Ref<WgoData> Add(std::string id, Vector3 position, std::string tag = {}) {
        const Ref<WgoData> record = World()->GetGameSceneDataById("Home")->AddWgoData(std::move(id), position);
        if (!tag.empty()) {
            World()->RemoveWgoDataFromGameScene(record, false);
            record->SetCustomTag(std::move(tag));
            World()->AddWgoData(record);
        }
        return record;
    }

    // Runs the steps on the event "go" and answers the script's variables.
    static Ref<VariableStore> Run(const std::string& steps) {
        // The steps land in a YAML flow list behind the OnEvent entry, so several are joined by
        // commas. The host is fetched right after the start because it is found as the last
        // running script.
        GlobalScriptsManager::RunFlowScript(
            Read<Ref<FlowGraph>>(ParseYaml("flows: [[OnEvent: go, " + steps + "]]", "world_nodes.yaml")));
        const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
        host->FireEvent("go");
        return host->Runner()->Variables();
    }
};

TEST_F(WorldObjectNodesTest, FindingTriesTheIdThenTheTagAndNamesTheIdWhenBothFail) {
    // No record has the id a, so the search falls back to the tag t. Two stones carry it, and the
    // one added first is the answer.
    const Ref<WgoData> first = Add("stone", {1, 0, 0}, "t");
    Add("stone", {2, 0, 0}, "t");
    const std::string find =
        "SetVariable: {name: found, Value: {from: {Flow_FindWgoData: {wgoId: a, customTag: t}}, port: wgoData}}";
    EXPECT_EQ(Run(find)->Get("found").As<Ref<WgoData>>(), first);

    World()->RemoveWgoDataFromGameScene(World()->GetWgoDataByCustomTag("t"), true);
    World()->RemoveWgoDataFromGameScene(World()->GetWgoDataByCustomTag("t"), true);
    log.ExpectError("Flow_FindWgoData: WGO [a] is null");
    EXPECT_FALSE(Run(find)->Get("found").As<Ref<WgoData>>());
}

TEST_F(WorldObjectNodesTest, DestroyingTheTagsOwnListEmptiesIt) {
    // Three records are needed to catch a walk over a shrinking list: going by index, it would
    // take x 1, then x 3, and leave x 2 behind.
    for (float x : {1.0f, 2.0f, 3.0f}) Add("stone", {x, 0, 0}, "doomed");
    const Ref<VariableStore> variables = Run(
        "Flow_DestroyWgoData: {destroyList: true, wgoDataList: {from: {Flow_FindWgoData: {getList: true, customTag: "
        "doomed}}}}, SetVariable: {name: left, Value: {from: {Flow_FindWgoData: {getList: true, "
        "displayFoundStateOuput: true, customTag: doomed}}, port: wasFound}}");
    EXPECT_FALSE(World()->GetWgoDataByCustomTag("doomed"));
    EXPECT_FALSE(variables->Get("left").As<bool>());
    EXPECT_FALSE(World()->GetWgoData("stone"));
}

TEST_F(WorldObjectNodesTest, HavingARecordAsksTheIdThenTheTagAndNeverForEmptyKeys) {
    Add("stone", {1, 0, 0}, "boulder");
    // A non-empty input ends in a comma because it is spliced in front of the Yes entry. The empty
    // one gives neither key and must take the No branch.
    const std::pair<const char*, const char*> cases[] = {
        {"WgoId: stone,", "yes"}, {"WgoId: tree, customTag: boulder,", "yes"}, {"", "no"}, {"WgoId: tree,", "no"}};
    for (const auto& [inputs, expected] : cases) {
        const std::string steps = Format(
            "Flow_HasWgoDataInWorld: {{{0} Yes: [SetVariable: {{name: answer, Value: yes}}], "
            "No: [SetVariable: {{name: answer, Value: no}}]}}",
            inputs);
        EXPECT_EQ(Run(steps)->Get("answer").As<std::string>(), expected) << inputs;
    }
}

TEST_F(WorldObjectNodesTest, SpawningGoesToThePlayersSceneAndAnUnknownSceneMakesNothing) {
    const Ref<VariableStore> made =
        Run("Flow_SpawnWgo: {Id: stone, CustomTag: fresh, Position: [4, 0, 2]}, "
            "SetVariable: {name: made, Value: {from: {Flow_SpawnWgo: {}}, port: WgoData}}");
    const Ref<WgoData> fresh = World()->GetWgoDataByCustomTag("fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->WorldId(), "Home");
    EXPECT_EQ(fresh->Position(), Vector3(4, 0, 2));

    // The unknown scene logs an error but does not stop the flow: the next step still sets the
    // variable, and the one stone is the record spawned above.
    log.ExpectError("[WorldData]: incorrect game scene id was provided [Moon]");
    const Ref<VariableStore> none =
        Run("Flow_SpawnWgo: {Id: stone, WorldId: Moon}, SetVariable: {name: after, Value: 1}");
    EXPECT_EQ(none->Get("after").As<int>(), 1);
    EXPECT_EQ(World()->GetWgoDataList("stone")->Count(), 1);
}

TEST_F(WorldObjectNodesTest, TogglingTheWorkMarkAddsItToTheNearestRecordAndTakesItAway) {
    Add("stone", {9, 0, 0});
    // Seen from the player at the origin this stone is about 1.41 away, the first one 9 and the
    // hidden one 0.5, so distance alone would pick the wrong record.
    const Ref<WgoData> near = Add("stone", {1, 0, 1});
    const Ref<WgoData> hidden = Add("stone", {0, 0, 0.5f});  // nearer still, but hidden
    hidden->SetIsHidden(true);
    player->position.SetValue(Vector3(0, 0, 0));
    // The script is started once and fired twice, which Run cannot do because it starts a new
    // script on each call.
    GlobalScriptsManager::RunFlowScript(
        Read<Ref<FlowGraph>>(ParseYaml("flows: [[OnEvent: go, Flow_ToggleNearestWgoWorkEvent: {}]]", "toggle.yaml")));
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();

    host->FireEvent("go");
    ASSERT_EQ(near->Events().Count(), 1);
    EXPECT_EQ(near->Events().First()->str, "work");
    EXPECT_TRUE(near->Events().First()->isFake);
    EXPECT_TRUE(hidden->EventsIfMade().IsEmpty());
    host->FireEvent("go");
    EXPECT_TRUE(near->Events().IsEmpty());
}

TEST_F(WorldObjectNodesTest, ReplacingWithTransferKeepsTheRecordAndWithoutMakesANewOne) {
    const Ref<WgoData> kept = Add("stone", {3, 0, 3}, "kept");
    const SGuid keptId = kept->UniqueId();
    // With the transfer the same record lives on: its id changes to tree while its unique id still
    // finds it.
    Run("Flow_ReplaceWgoData: {transferDataToNewWgo: true, findById: true, WgoData: stone, newWgoId: tree}");
    EXPECT_EQ(kept->id, "tree");
    EXPECT_EQ(World()->GetWgoData(keptId), kept);

    // Without the transfer a record with a new unique id takes over the position, and the old
    // unique id finds nothing.
    Run("Flow_ReplaceWgoData: {findById: true, WgoData: tree, newWgoId: stone}");
    const Ref<WgoData> replacement = World()->GetWgoData("stone");
    ASSERT_TRUE(replacement);
    EXPECT_NE(replacement->UniqueId(), keptId);
    EXPECT_EQ(replacement->Position(), Vector3(3, 0, 3));
    EXPECT_FALSE(World()->GetWgoData(keptId));

    log.ExpectError("[HMCustomFlowNode]: not found wgoData: ghost");
    Run("Flow_ReplaceWgoData: {findById: true, WgoData: ghost, newWgoId: stone}");
}

TEST_F(WorldObjectNodesTest, ACustomAnimationTriggerWaitsOnTheRecordForItsView) {
    const Ref<WgoData> stone = Add("stone", {1, 0, 1});
    // No view is made for the stone here, so the trigger has to be kept on the record, where a
    // later run can take it off again.
    Run("Flow_SetWgoCustomAnimationState: {findById: true, WgoData: stone, TriggerName: wobble}");
    EXPECT_EQ(stone->CustomAnimationTrigger(), "wobble");
    Run("Flow_SetWgoCustomAnimationState: {findById: true, WgoData: stone, remove: true}");
    EXPECT_EQ(stone->CustomAnimationTrigger(), "");

    log.ExpectError("Flow_SetTriggerToAnimator: cannot trigger [wobble] on null WGO");
    Run("Flow_SetTriggerToAnimator: {findById: true, WgoData: ghost, TriggerName: wobble}");
}

}  // namespace
}  // namespace hollowmere
