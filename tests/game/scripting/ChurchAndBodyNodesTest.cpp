/*
 * Runs the flow nodes for resurrection, corpse delivery and sermon faith in a small world, and
 * checks the player's values, the crafts and the drops they leave. Each test sets up objects and
 * player values, then has Run build a one-event flow from YAML text, fire it and return its
 * variables. Went nodes placed in a flow note which branch was taken. The expected numbers follow
 * from the constants in ROWS and the quality of the slabs in the morgue.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/crafting/CraftComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/town/SermonResultData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

// Shared by the whole file, because the Went nodes are made while a flow is read and a test holds
// no reference to them. SetUp empties it, or notes from an earlier test would remain.
List<std::string> went;

// Notes that the flow came by.
class Went final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto text = AddValueInput<std::string>("Text");
        // The text is fetched when the action runs, not when the ports are registered.
        AddAction([=] { went.Add(text.Value()); });
    }
};
REFLECT(Went, HMCustomFlowNode) {}

// The donkey and nun_many constants differ in each pair, so a resulting chance tells which of them
// was applied.
constexpr std::string_view ROWS = R"(
# Faith stacks by one here, so that every piece falls as a drop of its own where it is dropped.
itemDefs: [{id: empty}, {id: inventory}, {id: faith, stackCount: 1}, {id: body_corpse}]
wgoDefs:
  - {id: resurrection_table_1}
  - {id: slab, quality: '3'}
  - {id: pew}
craftDefs: [{id: corpse_zombie_transition, craftsIn: [resurrection_table_1], duration: 10}]
sermonDefs: [{id: sermon_plain, baseFaithReward: 1}]
constDefs:
  - {id: donkey_drop_additional, floatValue: 2.5}
  - {id: donkey_drop_chance_reduce_after_success, floatValue: 30}
  - {id: donkey_drop_chance_increase_after_fail, floatValue: 15}
  - {id: donkey_drop_chance_increase_after_skip, floatValue: 5}
  - {id: nun_many_drop_chance_reduce_after_success, floatValue: 40}
  - {id: nun_many_drop_chance_increase_after_fail, floatValue: 20}
  - {id: nun_many_drop_chance_increase_after_skip, floatValue: 7}
)";

// The slabs stand within this zone and count toward the morgue's room, while the resurrection
// tables at (20, 20) lie outside it.
constexpr std::string_view HOME_WITH_MORGUE = "{id: Home, worldZones: [{id: morgue, wholeZoneRect: [0, 0, 10, 10]}]}";

class ChurchAndBodyNodesTest : public WorldDataTest {
protected:
    void SetUp() override {
        StartWorld(ROWS, HOME_WITH_MORGUE);
        went.Clear();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
    }

    void TearDown() override {
        MainGame::SetInstance(nullptr);
        WorldDataTest::TearDown();
    }

    // Runs the steps with the variables set first, and gives the variables as the steps left them.
    static Ref<VariableStore> Run(const std::string& steps, const List<Ref<WgoData>>& objects = {}) {
        GlobalScriptsManager::RunFlowScript(
            Read<Ref<FlowGraph>>(ParseYaml("flows: [[OnEvent: go, " + steps + "]]", "church_and_body_nodes.yaml")));
        // Each call starts another script, and the newest is the last. An earlier one would run
        // the steps of an earlier call.
        const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
        host->Runner()->Variables()->Set("objects", FlowValue::Of(objects));
        // The variables are returned right after this, so the steps have to finish within the
        // event for a test to see their results.
        host->FireEvent("go");
        return host->Runner()->Variables();
    }

    int Dropped(std::string_view itemId) const {
        // A piece may still be queued or already lie in the scene, so both lists are summed.
        // Adding to the snapshot leaves the queue itself unchanged.
        List<Ref<DropData>> drops = Home()->queuedDrops.Snapshot();
        for (const Ref<DropData>& drop : Home()->droppedItems) drops.Add(drop);
        return drops.Sum(
            [&](const Ref<DropData>& drop) { return drop->GetItem()->id == itemId ? drop->GetItem()->Count() : 0; });
    }

    static Ref<PlayerData> Keeper() { return MainGame::GetPlayerData(); }

    Ref<WgoData> Table(float prepared) const {
        const Ref<WgoData> table = Home()->AddWgoData("resurrection_table_1", {20, 0, 20});
        table->SetGameRes("resurrection_prepared", prepared);
        return table;
    }
};

TEST_F(ChurchAndBodyNodesTest, ResurrectionStartsOnEveryPreparedTableAndCountsOnlyTheStartsThatTook) {
    const Ref<WgoData> ready = Table(1);
    const Ref<WgoData> twice = Table(2);
    const Ref<WgoData> empty = Table(0);
    Keeper()->SetRes("resurrection_has_power", 1);

    Run("Flow_StartResurrection: {}, Went: out");
    EXPECT_TRUE(ready->GetCraftComponent()->IsStarted());
    EXPECT_TRUE(twice->GetCraftComponent()->IsStarted()) << "more than one prepared still starts";
    EXPECT_FALSE(empty->GetCraftComponent()->IsStarted());
    // Two of the three tables started, so the count rises from 0 to 2, while the power is used up
    // once for all of them and the flow goes on through Went a single time.
    EXPECT_EQ(Keeper()->GetResInt("cur_zombies_count"), 2);
    EXPECT_EQ(Keeper()->GetResInt("resurrection_has_power"), 0);
    EXPECT_EQ(went, List<std::string>{"out"});

    Run("Flow_StartResurrection: {}");
    EXPECT_EQ(Keeper()->GetResInt("cur_zombies_count"), 2) << "busy tables add nothing";
}

TEST_F(ChurchAndBodyNodesTest, APreparedTableIsOneWhoseMarkIsExactlyOne) {
    Table(2);
    // The port that answers is indeed called isSelectedDayToday; the text has to use that name to
    // reach it.
    const std::string ask =
        "SetVariable: {name: prepared, Value: {from: {Flow_HasPreparedResurrectionTable: {}}, port: "
        "isSelectedDayToday}}";
    EXPECT_FALSE(Run(ask)->Get("prepared").As<bool>());
    // The table marked 2 is still there, so one table marked exactly 1 is enough for a yes.
    // Starting a resurrection is less strict and takes the 2 as well.
    Table(1);
    EXPECT_TRUE(Run(ask)->Get("prepared").As<bool>());
}

// The morgue holds one body per quality point; three slabs make room for nine.
TEST_F(ChurchAndBodyNodesTest, TheCorpseCountIsTheDeliveryCappedByTheMorguesRoom) {
    for (float x : {1.f, 2.f, 3.f}) Home()->AddWgoData("slab", {x, 0, 1});
    // With room for 9, the 3 bodies of a large delivery all fit when none are held, and 7 held
    // leave 9 - 7 = 2. At 9 or 12 held there is no room, yet the answer doesn't drop below 1.
    // Without nun_many_body_drop it is 1 from the start.
    const struct {
        float nunManyBodies;
        int bodies;
        int expected;
    } cases[] = {{0, 0, 1}, {1, 0, 3}, {1, 7, 2}, {1, 9, 1}, {1, 12, 1}};
    for (const auto& each : cases) {
        Keeper()->SetRes("nun_many_body_drop", each.nunManyBodies);
        Keeper()->SetRes("cur_bodies_count", static_cast<float>(each.bodies));
        const Ref<VariableStore> answer =
            Run("SetVariable: {name: amount, Value: {from: {Flow_GetCorpseDropAmount: {}}, port: Amount}}");
        EXPECT_EQ(answer->Get("amount").As<int>(), each.expected) << each.nunManyBodies << " " << each.bodies;
    }
}

TEST_F(ChurchAndBodyNodesTest, TheBodyRollMovesTheChanceByWhatHappened) {
    for (float x : {1.f, 2.f}) Home()->AddWgoData("slab", {x, 0, 1});
    Keeper()->SetRes("donkey_body_drop_chance", 99);
    Run("Flow_Body: {Success: [Went: body], Fail: [Went: none]}");
    // Success lowers the chance by the donkey constant: 99 - 30 = 69.
    EXPECT_EQ(Keeper()->GetRes("donkey_body_drop_chance"), 69) << "a chance of 99 always brings one";

    // Two slabs of quality 3 give room for 6, so 6 bodies fill the morgue. With nun_many_body_drop
    // set, the skip adds 7 and not 5: 69 + 7 = 76, and the flow leaves through Fail.
    Keeper()->SetRes("cur_bodies_count", 6);
    Keeper()->SetRes("nun_many_body_drop", 1);
    Run("Flow_Body: {Success: [Went: body], Fail: [Went: none]}");
    EXPECT_EQ(Keeper()->GetRes("donkey_body_drop_chance"), 76) << "a full morgue skips the roll";
    EXPECT_EQ(went, (List<std::string>{"body", "none"}));
}

TEST_F(ChurchAndBodyNodesTest, ASermonsFaithIsSharedOutOverTheObjectsGiven) {
    // Without a point to fly to, each drop says so and stays where it fell.
    log.ExpectError("HMCustomFlowNode: Not Found Object GDPointData");
    // The 7 here is the faith that gets dropped; the sermon's baseFaithReward of 1 plays no part
    // in the total.
    Keeper()->currentSermon = New<SermonResultData>("sermon_plain", "box", 7, false, 0, 0);
    List<Ref<WgoData>> pews;
    for (float x : {1.f, 4.f, 7.f}) pews.Add(Home()->AddWgoData("pew", {x, 0, 5}));
    Run("Flow_DropPrayFaith: {wgos: {variable: objects}}", pews);
    EXPECT_EQ(Dropped("faith"), 7);
    List<int> shares;
    for (const Ref<WgoData>& pew : pews) {
        // Each pew has its own x, which tells whose drop it is, and with a stack size of 1 the
        // number of drops is the number of pieces. Seven over three gives 2 each, and the one left
        // over goes to the first.
        shares.Add(Home()->queuedDrops.CountIf(
            [&](const Ref<DropData>& drop) { return drop->Position().x == pew->Position().x; }));
    }
    EXPECT_EQ(shares, (List<int>{3, 2, 2}));

    // Two pieces over three objects leave the third without.
    Home()->queuedDrops.Clear();
    Keeper()->currentSermon = New<SermonResultData>("sermon_plain", "box", 2, false, 0, 0);
    Run("Flow_DropPrayFaith: {wgos: {variable: objects}}", pews);
    EXPECT_EQ(Home()->queuedDrops.Count(), 2);
    // The pieces go out in the order of the list, one each to x = 1 and x = 4, so the last drop
    // lies at the second pew.
    EXPECT_EQ(Home()->queuedDrops.Last()->Position().x, 4);
}

}  // namespace
}  // namespace hollowmere
