/*
 * Runs small YAML scripts made of fight nodes and checks what they do to the fight controller and
 * which of their outputs fire. Start hands a script to the scripts manager and keeps it as host; a
 * test then fires that script's events by name and reads back the variables its branches set.
 * Start has to come first, since FireEvent and Variable both go through host.
 */
#include "engine/assets/Assets.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/scripting/Event_03_GoToDir.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// Scripts that start, pause and stop fights; the fights here have no level to stand on.
class FightNodesTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
        MireAudio::BindAudioConfig(Assets::LoadByTypeName<AudioConfig>());
        Instantiate(Assets::Load<SceneObject>("main/audio"));
        fights = FightingGameController::Instance();
    }

    // The text is appended to "flows: ", so it must be a YAML list of flows. Last() takes the
    // newest running script to be the one just started; a second call moves host, and with it
    // Variable, to the new script.
    Ref<GlobalFlowScript> Start(const std::string& flows) {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml("flows: " + flows, "fights.yaml")));
        host = GlobalScriptsManager::Instance()->RunningScripts().Last();
        return host;
    }

    // An unset variable reads as an empty string, which is how a test sees that a branch has not
    // run. A branch must therefore store a non-empty word.
    std::string Variable(std::string_view name) const {
        const FlowValue value = host->Runner()->Variables()->Get(name);
        return value.IsEmpty() ? std::string() : value.As<std::string>();
    }

    // One start with an unknown level logs both errors, so they are announced together, ahead of
    // the event that starts it.
    void ExpectNoLevel(std::string_view id) {
        log.ExpectError("Can't find game scene data for fighting level: " + std::string(id));
        log.ExpectError("Can't get fighting level with id: " + std::string(id));
    }

    Ref<FightingGameController> fights;
    Ref<GlobalFlowScript> host;
};

// The two CustomOut branches run at different times: the one on Start waits for the fight to end,
// the one on Stop runs within its own event. Start's branch waits even though its level is not
// found.
TEST_F(FightNodesTest, AStopReportsItsOwnEndAtOnceAndTheEndOfTheFightAStartBegan) {
    Start(R"([
        [OnEvent: start, Flow_SetFightingState: {state: Start, customFinishTransition: true, levelId: nowhere,
            CustomOut: [SetVariable: {name: started, Value: ended}]}],
        [OnEvent: stop, Flow_SetFightingState: {state: Stop, customFinishTransition: true,
            CustomOut: [SetVariable: {name: stopped, Value: reported}]}]])");
    ExpectNoLevel("nowhere");

    host->FireEvent("start");
    EXPECT_EQ(Variable("started"), "");
    host->FireEvent("stop");
    EXPECT_EQ(Variable("started"), "ended");
    EXPECT_EQ(Variable("stopped"), "reported");

    // The word is changed so that a second run of Stop's branch would show as "reported" again.
    // The next stop is called on the controller itself and must not reach that branch.
    host->Runner()->Variables()->Set("stopped", FlowValue::Of(std::string("quiet")));
    fights->Stop(false, false);
    EXPECT_EQ(Variable("stopped"), "quiet");
}

// No fight is begun, so the state stays Disabled while the pause goes on and off. The check's
// outputs are named by their whole rich-text labels, which a script must spell in full to connect
// to them.
TEST_F(FightNodesTest, PauseAndContinueOnlyToggleTheFightsPause) {
    Start(R"([
        [OnEvent: pause, Flow_SetFightingState: {state: Pause}],
        [OnEvent: continue, Flow_SetFightingState: {state: Continue}],
        [OnEvent: check, Flow_IsPreFightStarted: {'<color=green>✔</color>': [SetVariable: {name: prefight, Value: yes}],
            '<color=red>✘</color>': [SetVariable: {name: prefight, Value: no}]}]])");

    host->FireEvent("pause");
    EXPECT_TRUE(fights->IsPaused());
    EXPECT_EQ(fights->CurrentFightState(), FightState::Disabled);
    host->FireEvent("continue");
    EXPECT_FALSE(fights->IsPaused());
    host->FireEvent("check");
    EXPECT_EQ(Variable("prefight"), "no");
}

TEST_F(FightNodesTest, PayingTheMercenariesRecordsTheContractOnceAndTheCheckSeesIt) {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    ASSERT_TRUE(base);
    base->AssignMercenariesPaymentId("money_price_5");
    Start(R"([
        [OnEvent: pay, Flow_PayMercenary],
        [OnEvent: check, Flow_IsMercenaryPayed: {'<color=green>✔</color>': [SetVariable: {name: paid, Value: yes}],
            '<color=red>✘</color>': [SetVariable: {name: paid, Value: no}]}]])");

    host->FireEvent("check");
    EXPECT_EQ(Variable("paid"), "no");
    host->FireEvent("pay");
    host->FireEvent("check");
    EXPECT_EQ(Variable("paid"), "yes");
    EXPECT_EQ(base->PaidPaymentId(), "money_price_5");

    // The assigned payment is still money_price_5, so a pay event that recorded it again would
    // overwrite this id.
    base->RememberPaidPayment("an_earlier_contract");
    host->FireEvent("pay");
    EXPECT_EQ(base->PaidPaymentId(), "an_earlier_contract") << "a contract already paid for is kept";
}

// Nodes that miss what they work on do nothing and go on.
TEST_F(FightNodesTest, AgentAndLineNodesWithoutTheirObjectsGoOnAndALineOfNoFightListsNobody) {
    Start(R"([
        [OnEvent: line, ForEach: {List: {from: {Flow_GetLineWgos: {Line ID: 0}}, port: WGOs},
            Do: [SetVariable: {name: listed, Value: somebody}]}, SetVariable: {name: line, Value: read}],
        [OnEvent: shoot, Flow_EmulateBowAttack: {action: StopLoop, On Finished: [SetVariable: {name: bow, Value: done}]}],
        [OnEvent: swing, Flow_EmulateSwordAttack: {action: Once, On Finished: [SetVariable: {name: sword, Value: done}]}],
        [OnEvent: steer, Flow_SetAgentAI: {setNull: true}, SetVariable: {name: ai, Value: set}]])");

    for (const char* event : {"line", "shoot", "swing", "steer"}) host->FireEvent(event);

    EXPECT_EQ(Variable("listed"), "");
    EXPECT_EQ(Variable("line"), "read");
    EXPECT_EQ(Variable("bow"), "done");
    EXPECT_EQ(Variable("sword"), "done");
    EXPECT_EQ(Variable("ai"), "set");
}

TEST_F(FightNodesTest, AScriptedWalkGoesTheWayAndDistanceGivenUntilTheScriptDestroysIt) {
    Start(R"([
        [OnEvent: make, SetVariable: {name: walk,
            Value: {from: {Flow_CreateAgentAIInstance: {Direction: Left, Distance: 4.5}}, port: AI Instance}}],
        [OnEvent: drop, Flow_DestroyAgentAIInstance: {AI Instance: {variable: walk}}]])");

    host->FireEvent("make");
    // The weak handle lets the test see the instance go: it turns false once the object is
    // destroyed.
    const Weak<Event_03_GoToDir> walk =
        As<Event_03_GoToDir>(host->Runner()->Variables()->Get("walk").As<Ref<AgentAI>>());
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->Direction, (Vector3{-1, 0, 0}));
    EXPECT_EQ(walk->Distance, 4.5f);
    host->FireEvent("make");
    EXPECT_NE(host->Runner()->Variables()->Get("walk").As<Ref<AgentAI>>(), Ref<AgentAI>(walk)) << "a new one each time";

    // The second "make" left its own instance in the variable. The first is put back so that
    // "drop" destroys the one being watched.
    host->Runner()->Variables()->Set("walk", FlowValue::Of(Ref<AgentAI>(walk)));
    host->FireEvent("drop");
    StepFrames(1);
    EXPECT_FALSE(walk) << "destroyed by the script";
}

}  // namespace
}  // namespace hollowmere
