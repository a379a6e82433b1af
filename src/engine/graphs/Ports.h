#pragma once

#include <functional>
#include <string>

#include "engine/graphs/FlowValue.h"

namespace engine {

class Document;
class FlowGraphInstance;
class FlowNode;

// The token of control that passes from node to node. It may be copied and fired later; it does nothing once the run
// of the graph that it came from has ended.
struct Flow {
    Weak<FlowGraphInstance> graph;
    int run = 0;
};

struct Port : Object {
    std::string id;    // what content calls it
    std::string name;  // what a person reads; the id unless the node says otherwise
    Weak<FlowNode> node;
};

struct FlowInputPort final : Port {
    std::function<void(Flow)> handler;
};

struct FlowOutputPort final : Port {
    Weak<FlowInputPort> target;
};

struct ValueOutputPort final : Port {
    const ValueType* type = nullptr;
    std::function<FlowValue()> getter;
};

struct ValueInputPort final : Port {
    // The connected output's value, asked for anew, or else the stored one.
    FlowValue Read() const;

    const ValueType* type = nullptr;
    FlowValue (*parse)(const Document& node) = nullptr;
    FlowValue stored;
    bool isAuthored = false;
    Weak<ValueOutputPort> source;
};

// A node's handle to one of its flow outputs.
class FlowOutput {
public:
    FlowOutput() = default;
    explicit FlowOutput(Ref<FlowOutputPort> port) : port(std::move(port)) {}

    bool IsConnected() const { return port && port->target; }
    // Runs what is connected, depth first, before it returns. An exception in there is logged.
    void Call(const Flow& flow) const;
    // A callback that calls this output with the flow, for work that reports back later.
    Callback<> Later(const Flow& flow) const;

private:
    Ref<FlowOutputPort> port;
};

// A node's handle to one of its value inputs. It tests false when the port was not registered.
template <class T>
class ValueInput {
public:
    ValueInput() = default;
    explicit ValueInput(Ref<ValueInputPort> port) : port(std::move(port)) {}

    explicit operator bool() const { return static_cast<bool>(port); }
    bool IsConnected() const { return port && port->source; }
    // Neither connected nor given a value by the graph's author.
    bool IsUnset() const { return !IsConnected() && !(port && port->isAuthored); }

    T Value() const { return port->Read().template As<T>(); }
    T StoredValue() const { return port->stored.template As<T>(); }
    void SetStoredValue(T value) const { port->stored = FlowValue::Of(std::move(value)); }

private:
    Ref<ValueInputPort> port;
};

}  // namespace engine
