/*
 * Declares a reader that works its way down from runs to steps, nodes and ports, gathering labels
 * and open links as it goes. The links are not cleared afterwards, so a reader serves for one
 * ReadFlows call: a second would make the same flow connections again and fail.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/graphs/FlowNode.h"
#include "engine/reflect/Document.h"

namespace engine {

// Builds the nodes and connections of a graph from its YAML form (docs/engine/graphs.md).
class FlowGraphReader {
public:
    explicit FlowGraphReader(Ref<FlowGraphInstance> graph) : graph(std::move(graph)) {}

    void ReadFlows(const Document& flows);

private:
    // "label" or "label.Port".
    struct PortAddress {
        Ref<FlowNode> node;
        // Empty when not given, which means the first flow input or the first value output that
        // fits.
        std::string port;
    };

    // Without a previous output, the first step is connected to nothing before it.
    void ReadRun(const Document& run, Ref<FlowOutputPort> previous);
    Ref<FlowNode> ReadStep(const Document& step);
    Ref<FlowNode> ReadNode(const Document& where, const std::string& typeName, const Document& body);
    void ReadPort(const Ref<FlowNode>& node, const Document& entry);
    void ReadValueInput(const Ref<ValueInputPort>& input, const Document& entry);
    void ReadJump(const Ref<FlowOutputPort>& output, const Document& address);

    PortAddress Resolve(const Document& address) const;
    static Ref<FlowOutputPort> Continuation(const FlowNode& node, const Document& step);
    static void ConnectFlow(const Ref<FlowOutputPort>& output, const PortAddress& target, const Document& where);
    static void ConnectValue(const PortAddress& source, const Ref<ValueInputPort>& input, const Document& where);

    Ref<FlowGraphInstance> graph;
    OrderedMap<std::string, Ref<FlowNode>> labelled;
    List<std::function<void()>> linksToLabels;  // made last, since a label may come after its use
};

}  // namespace engine
