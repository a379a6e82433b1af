#include "engine/graphs/Ports.h"

#include "engine/core/ScopeGuard.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowNode.h"

namespace engine {

namespace {

constexpr int MAX_VALUE_DEPTH = 200;

int valueDepth = 0;

}  // namespace

FlowValue ValueInputPort::Read() const {
    if (!source) return stored;
    if (valueDepth >= MAX_VALUE_DEPTH) throw InvalidOperationException("The value of [" + id + "] depends on itself.");
    ++valueDepth;
    const ScopeGuard leave([] { --valueDepth; });
    return source->getter();
}

void FlowOutput::Call(const Flow& flow) const {
    if (IsConnected() && flow.graph) flow.graph->Deliver(port->target, flow);
}

Callback<> FlowOutput::Later(const Flow& flow) const {
    return {port->node, [output = *this, flow] { output.Call(flow); }};
}

}  // namespace engine
