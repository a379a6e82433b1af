/*
 * Runs small flow graphs and state machines written as YAML and checks them by the text they leave
 * behind. Flow nodes defined here write to globals: Say appends to a text per host, and Errand
 * hands out a callback with which a test resumes a flow later. RunOn puts a graph on a new scene
 * object, and StepFrames moves time on for delays. The state machine test works alike, with states
 * that write their entries and exits to one trail.
 */
#include <gmock/gmock.h>

#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowNode.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/graphs/StateMachine.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Keyed by host name, so that two runners of one graph can be told apart. It outlives the scene,
// hence the clearing in TearDown.
OrderedMap<std::string, std::string> saidByHost;
Callback<> finishErrand;

class Say final : public FlowNode {
    void RegisterPorts() override {
        const auto text = AddValueInput<std::string>("Text");
        // Each text is followed by a space, which is why the expected strings end in one.
        AddAction([=, this] { saidByHost.GetOrAdd(Host()->Name()) += text.Value() + " "; });
        AddValueOutput("Host", [this] { return Host(); });
    }
};
REFLECT(Say, FlowNode) {}

class Errand final : public FlowNode {
    void RegisterPorts() override {
        const FlowOutput out = AddFlowOutput("Out");
        const FlowOutput onFinished = AddFlowOutput("OnFinished");
        // The callback is stored before Out is called, so it is ready when the flow behind Out
        // runs. Each new errand overwrites it, so a test that needs an earlier one must copy it
        // first.
        AddFlowInput("In", [=](Flow flow) {
            finishErrand = onFinished.Later(flow);
            out.Call(flow);
        });
    }
};
REFLECT(Errand, FlowNode) {}

class EndHost final : public FlowNode {
    void RegisterPorts() override {
        // Destroys the host at once, while the flow that runs this action is still under way.
        AddAction([this] { DestroyNow(Host()); });
    }
};
REFLECT(EndHost, FlowNode) {}

Ref<FlowGraph> Parse(const std::string& yaml) { return Read<Ref<FlowGraph>>(ParseYaml(yaml, "script.yaml")); }

Ref<FlowRunner> RunOn(const std::string& host, const Ref<FlowGraph>& graph) {
    Ref<FlowRunner> runner = New<SceneObject>(host)->AddComponent<FlowRunner>();
    // Switching to a graph also starts it: OnStart flows have run by the time RunOn returns, which
    // the tests below rely on.
    runner->SwitchGraph(graph);
    return runner;
}

class FlowGraphs : public SceneTest {
protected:
    void TearDown() override {
        SceneTest::TearDown();
        saidByHost.Clear();
    }
};

TEST_F(FlowGraphs, RunAsWrittenOnTwoHostsIndependently) {
    const Ref<FlowGraph> graph = Parse(R"(
variables: {total: 0}
flows:
  knock:
    - OnEvent: knock
    - ForEach:
        List: {from: {MakeList: {0: 1, 1: {from: {Calculate: {A: 1, B: 1}}}}}}
        Do:
          - SetVariable: {name: total, Value: {from: {Calculate: {A: {variable: total}, B: {from: loop.Current}}}}}
      label: loop
    - Branch:
        Condition: {from: {Compare: {A: {variable: total}, is: Greater, B: 3}}}
        "False": report
    - Delay: 0.1
    - Say: late
    - Say: {Text: {variable: total}}
      label: report
)");
    const Ref<FlowRunner> hut = RunOn("hut", graph);
    const Ref<FlowRunner> chapel = RunOn("chapel", graph);
    // The first knock adds 1 and 2 to total. As 3 is not greater than 3, the branch jumps to
    // report and says 3. The second knock brings total to 6, takes the delay, says late and runs
    // on into report.
    hut->SendEvent("knock");
    hut->SendEvent("knock");
    chapel->SendEvent("knock");
    chapel->SendEvent("unheard");

    // The pause outlasts the 0.1 s delay by far, yet the first frame after Start still says
    // nothing new: the delay does not run down while paused.
    hut->Pause();
    StepFrames(30);
    hut->Start();
    StepFrames(1);
    EXPECT_EQ(saidByHost["hut"], "3 ");
    StepFrames(30);
    EXPECT_EQ(saidByHost["hut"], "3 late 6 ");
    EXPECT_EQ(saidByHost["chapel"], "3 ");
}

TEST_F(FlowGraphs, ALateFlowWaitsOutAPauseButDiesWithItsRun) {
    const Ref<FlowRunner> runner = RunOn("hut", Parse("flows: [[OnStart, {Errand: , then: OnFinished}, Say: back]]"));
    // Start below runs Errand again and replaces the global, so this copy is the one link left to
    // the first run.
    const Callback<> ofFirstRun = finishErrand;
    runner->Stop();
    runner->Start();
    // Belongs to a run that Stop has ended, so it must not speak in the second one. The callback
    // called under the pause is kept instead and speaks after Start.
    ofFirstRun();
    runner->Pause();
    finishErrand();
    EXPECT_TRUE(saidByHost.IsEmpty());

    runner->Start();
    EXPECT_EQ(saidByHost["hut"], "back ");
}

TEST_F(FlowGraphs, MayEndThemselvesMidFlow) {
    // Once EndHost has run, neither the second output of InSequence nor the second OnStart flow
    // may speak.
    RunOn("hut", Parse("flows: [[OnStart, Say: bye, InSequence: {0: [EndHost], 1: [Say: no]}], [OnStart, Say: no]]"));
    StepFrames(2);
    EXPECT_EQ(saidByHost["hut"], "bye ");
}

TEST_F(FlowGraphs, AnEndlessCycleIsLoggedAndStopped) {
    log.ExpectError("endless cycle");
    // Both outputs lead back to the node itself, so without a limit the flow would never return.
    // The error is expected beforehand because RunOn already runs the graph.
    const auto runner = RunOn("hut", Parse("flows: [[OnStart, {InSequence: {0: again, 1: again}, label: again}]]"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(runner->IsRunning());
}

TEST_F(FlowGraphs, MistakesAreRefusedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Shout: hey", "no node called Shout"},
        {"Say: {Txet: hey}", "Txet"},
        {"Delay: soon", "soon"},
        {"Delay: {Seconds: {from: {Say: hey}, port: Host}}", "fits Seconds"},
        {"goto: nowhere", "label nowhere"},
        {"OnStart", "no such flow input"},
    };
    for (const auto& [step, complaint] : cases) {
        EXPECT_THAT([&] { Parse("flows:\n  main:\n    - OnStart\n    - " + step); },
                    testing::ThrowsMessage<DocumentException>(AllOf(HasSubstr("script.yaml:4"), HasSubstr(complaint))));
    }
}

std::string stateTrail;

class TracedState final : public MachineState {
public:
    std::string passTo;

private:
    void OnEnter() override {
        // Written before passing on, as EnterState may leave this state again inside the call and
        // the trail would otherwise come out of order.
        stateTrail += "+" + Name();
        Machine()->EnterState(Machine()->FindState(passTo));
    }
    void OnExit() override { stateTrail += "-" + Name(); }
};
REFLECT(TracedState, MachineState) { FIELD(passTo); }

using StateMachines = SceneTest;

TEST_F(StateMachines, PassThroughReenterAndOutlastInactivity) {
    const Ref<StateMachine> machine = Spawn(R"(
StateMachine:
  states:
    - {type: TracedState, name: clear, connections: [{to: cloudy}]}
    - {type: TracedState, name: cloudy, passTo: rain}
    - {type: TracedState, name: rain}
    - {type: TracedState, name: whirl, passTo: whirl}
)")
                                          ->GetComponent<StateMachine>();
    StepFrames(1);
    machine->GetSceneObject()->SetActive(false);
    machine->CurrentState()->Finish();
    machine->GetSceneObject()->SetActive(true);
    StepFrames(1);
    machine->EnterState(machine->CurrentState());
    // Switching the object off and on adds no exit or entry of its own. Finish follows the
    // connection to cloudy, which passes on to rain, and entering the current state again exits
    // and enters it.
    EXPECT_EQ(stateTrail, "+clear-clear+cloudy-cloudy+rain-rain+rain");

    log.ExpectError("without end");
    // whirl enters itself from its own OnEnter, so the machine has to break the chain, with a
    // single error.
    machine->EnterState(machine->FindState("whirl"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
