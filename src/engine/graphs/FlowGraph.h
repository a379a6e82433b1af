#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/graphs/Ports.h"
#include "engine/reflect/Document.h"
#include "engine/tasks/Routine.h"

namespace engine {

class FlowRunner;

// A script as it was written. It is checked when it is loaded, and each runner builds its own instance of it.
class FlowGraph : public Asset {
public:
    // Throws DocumentException for an unknown node or port and for ports of unfit types.
    Ref<FlowGraphInstance> Instantiate(const Ref<FlowRunner>& runner) const;

    const Document& InitialVariables() const { return variables; }

private:
    REFLECTED(FlowGraph);

    void Check() { Instantiate(nullptr); }

    Document variables;
    Document flows;
};

// The nodes of one graph on one host.
class FlowGraphInstance final : public Object {
public:
    enum class State { Stopped, Running, Paused };

    void Construct(std::string graphName, const Ref<FlowRunner>& graphRunner);

    const std::string& Name() const { return name; }
    Ref<FlowRunner> Runner() const;
    State GetState() const { return state; }
    const List<Ref<FlowNode>>& Nodes() const { return nodes; }

    // Takes a node whose settings are in place, and registers its ports.
    void AddNode(const Ref<FlowNode>& node);

    // Begins a run, or goes on with a paused one.
    void Start();
    // Flows that arrive during a pause are kept until it ends; named events are not.
    void Pause();
    void Stop();
    void SendEvent(std::string eventName);

    Flow NewFlow() const { return {this, run}; }
    void Deliver(const Ref<FlowInputPort>& input, const Flow& flow);
    RoutineHandle StartRoutine(Routine routine);

private:
    void Resume();
    // Gives up when a node ends the run.
    void ForEachNodeOfThisRun(const std::function<void(FlowNode&)>& visit);

    std::string name;
    Weak<FlowRunner> runner;
    List<Ref<FlowNode>> nodes;
    State state = State::Stopped;
    int run = 0;  // changes on every start and stop, which is what makes old flows harmless
    List<Ref<FlowInputPort>> heldByPause;
    RoutineSet routines;
};

}  // namespace engine
