/*
 * Builds instances of a flow graph and takes them through start, pause and stop. Flows come in
 * through Deliver, which drops, holds or runs them according to the state and the run number they
 * carry. That number changes on each start and stop, so earlier flows and loops over the nodes
 * notice that their run is over, even if a handler has already started the graph again.
 */
#include "engine/graphs/FlowGraph.h"

#include "engine/core/Log.h"
#include "engine/graphs/FlowGraphReader.h"
#include "engine/graphs/FlowNode.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(FlowGraph, Asset) {
    FIELD(variables);
    FIELD(flows);
    // Check builds an instance without a runner and throws it away, so mistakes in the flows show
    // up on loading.
    AFTER_LOAD(Check);
}

namespace {

// Flows nest on the call stack, one level for each node passed without a wait, across all graphs.
constexpr int MAX_FLOW_DEPTH = 500;

int flowDepth = 0;

}  // namespace

Ref<FlowGraphInstance> FlowGraph::Instantiate(const Ref<FlowRunner>& runner) const {
    Ref<FlowGraphInstance> instance = New<FlowGraphInstance>(Name(), runner);
    FlowGraphReader(instance).ReadFlows(flows);
    return instance;
}

void FlowGraphInstance::Construct(std::string graphName, const Ref<FlowRunner>& graphRunner) {
    name = std::move(graphName);
    runner = graphRunner;
}

Ref<FlowRunner> FlowGraphInstance::Runner() const { return runner; }

void FlowGraphInstance::AddNode(const Ref<FlowNode>& node) {
    node->graph = this;
    node->RegisterPorts();
    nodes.Add(node);
}

void FlowGraphInstance::Start() {
    if (state == State::Running) return;
    if (state == State::Paused) return Resume();

    state = State::Running;
    const int thisRun = ++run;
    ForEachNodeOfThisRun([](FlowNode& node) { node.OnGraphStarted(); });
    // If a node stops the graph in OnGraphStarted, run goes from 1 to 2 and no node begins.
    if (run == thisRun) ForEachNodeOfThisRun([](FlowNode& node) { node.OnBegin(); });
}

void FlowGraphInstance::Pause() {
    if (state == State::Running) state = State::Paused;
}

void FlowGraphInstance::Resume() {
    // Has to come before the deliveries, which would otherwise be held again.
    state = State::Running;
    const Flow flow = NewFlow();
    // The list is emptied first. If a handler pauses again, the inputs after it go into the new
    // list; if it stops the graph, their flow is out of date and they are dropped.
    for (const Ref<FlowInputPort>& input : std::exchange(heldByPause, {})) Deliver(input, flow);
}

void FlowGraphInstance::Stop() {
    if (state == State::Stopped) return;
    // Set before the nodes are told, so a Stop called from OnGraphStopped returns at once.
    state = State::Stopped;
    ++run;
    heldByPause.Clear();
    routines.StopAll();
    ForEachNodeOfThisRun([](FlowNode& node) { node.OnGraphStopped(); });
}

void FlowGraphInstance::SendEvent(std::string eventName) {
    if (state == State::Running) ForEachNodeOfThisRun([&](FlowNode& node) { node.OnGraphEvent(eventName); });
}

void FlowGraphInstance::Deliver(const Ref<FlowInputPort>& input, const Flow& flow) {
    if (flow.run != run || state == State::Stopped) return;
    if (state == State::Paused) return heldByPause.Add(input);
    // The depth falls again as handlers return, so only nesting counts: from depth zero, two nodes
    // that call each other without a wait get 250 rounds.
    if (flowDepth >= MAX_FLOW_DEPTH) {
        Log::Error("Flow graph [{0}] runs in an endless cycle through [{1}] and was stopped.", name,
                   input->node->Name());
        return Stop();
    }

    ++flowDepth;
    Guarded([&] { input->handler(flow); });
    --flowDepth;
}

RoutineHandle FlowGraphInstance::StartRoutine(Routine routine) {
    return state == State::Stopped ? RoutineHandle() : routines.Start(std::move(routine));
}

void FlowGraphInstance::ForEachNodeOfThisRun(const std::function<void(FlowNode&)>& visit) {
    const int thisRun = run;
    for (const Ref<FlowNode>& node : nodes) {
        if (run != thisRun) return;
        Guarded([&] { visit(*node); });
    }
}

}  // namespace engine
