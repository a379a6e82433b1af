/*
 * Gives nodes their ports and their way to the graph. RegisterPorts of a node calls the Add
 * functions, which file each port in the list of its kind; FlowGraphReader then finds the ports by
 * id and connects them. When a flow arrives, the handler of its input runs and may pass the flow
 * on through an output.
 */
#include "engine/graphs/FlowNode.h"

#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(FlowNode, Object) {}
REFLECT(OnEvent, FlowNode) { FIELD(eventName).ShortForm(); }

namespace {

template <class Kind>
Ref<Kind> FindPort(const List<Ref<Kind>>& ports, std::string_view id) {
    return ports.Find([&](const Ref<Kind>& port) { return port->id == id; });
}

}  // namespace

std::string FlowNode::Name() const { return TypeOf(*this).Name(); }

Ref<FlowGraphInstance> FlowNode::Graph() const { return graph; }

Ref<SceneObject> FlowNode::Host() const {
    // A graph that is only being checked has no runner, so its nodes have no host.
    if (!graph || !graph->Runner()) return {};
    return graph->Runner()->GetSceneObject();
}

Ref<FlowInputPort> FlowNode::FindFlowInput(std::string_view id) const { return FindPort(flowInputs, id); }

Ref<FlowOutputPort> FlowNode::FindFlowOutput(std::string_view id) const { return FindPort(flowOutputs, id); }

Ref<ValueInputPort> FlowNode::FindValueInput(std::string_view id) const { return FindPort(valueInputs, id); }

Ref<ValueOutputPort> FlowNode::FindValueOutput(std::string_view id) const { return FindPort(valueOutputs, id); }

template <class Kind>
Ref<Kind> FlowNode::AddPort(List<Ref<Kind>>& ports, std::string name, std::string id) {
    Ref<Kind> port = New<Kind>();
    // May copy the name, so it has to come before the name is moved away.
    port->id = id.empty() ? name : std::move(id);
    port->name = std::move(name);
    port->node = this;
    ports.Add(port);
    return port;
}

void FlowNode::AddFlowInput(std::string name, std::function<void(Flow)> handler, std::string id) {
    AddPort(flowInputs, std::move(name), std::move(id))->handler = std::move(handler);
}

FlowOutput FlowNode::AddFlowOutput(std::string name, std::string id) {
    return FlowOutput(AddPort(flowOutputs, std::move(name), std::move(id)));
}

void FlowNode::AddAction(std::function<void()> work, std::string input, std::string output) {
    // The handler keeps its output. If the work throws, the flow goes no further.
    AddFlowInput(std::move(input), [work = std::move(work), out = AddFlowOutput(std::move(output))](Flow flow) {
        work();
        out.Call(flow);
    });
}

void FlowNode::AddCondition(std::function<bool()> test, std::string yes, std::string no, std::string input) {
    // The order counts: in a run of steps without "then", a node that has no "Out" goes on from
    // its first flow output, here the one for yes.
    const FlowOutput whenTrue = AddFlowOutput(std::move(yes));
    const FlowOutput whenFalse = AddFlowOutput(std::move(no));
    AddFlowInput(std::move(input), [=](Flow flow) { (test() ? whenTrue : whenFalse).Call(flow); });
}

Ref<ValueInputPort> FlowNode::AddValueInputPort(std::string name, std::string id, const ValueType& type,
                                                FlowValue (*parse)(const Document&), FlowValue initial) {
    Ref<ValueInputPort> port = AddPort(valueInputs, std::move(name), std::move(id));
    // Only the address is kept, so the type must outlive the port.
    port->type = &type;
    port->parse = parse;
    // Holds until ReadValueInput writes an authored value over it.
    port->stored = std::move(initial);
    return port;
}

void FlowNode::AddValueOutputPort(std::string name, std::string id, const ValueType& type,
                                  std::function<FlowValue()> getter) {
    const Ref<ValueOutputPort> port = AddPort(valueOutputs, std::move(name), std::move(id));
    port->type = &type;
    port->getter = std::move(getter);
}

FlowValue FlowNode::KeepAsWritten(const Document& node) { return FlowValue::Of(node); }

Flow FlowNode::NewFlow() const { return graph ? graph->NewFlow() : Flow{}; }

// Can be used only once AddNode has set the graph. A stopped graph starts nothing and gives an
// empty handle.
RoutineHandle FlowNode::StartRoutine(Routine routine) { return graph->StartRoutine(std::move(routine)); }

void OnEvent::RegisterPorts() { out = AddFlowOutput("Out"); }

void OnEvent::OnGraphEvent(const std::string& received) {
    // SendEvent tells every node of each event, so the name is compared here, exactly and with
    // case. The new flow carries the current run number, without which Deliver would drop it.
    if (received == eventName) out.Call(NewFlow());
}

}  // namespace engine
