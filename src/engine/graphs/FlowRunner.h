#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/graphs/FlowValue.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class FlowGraph;
class FlowGraphInstance;

// The named values of a host's graph.
class VariableStore : public Component {
public:
    bool Has(std::string_view name) const { return values.Contains(name); }
    // Empty for a name that was never set.
    FlowValue Get(std::string_view name) const { return values.GetOrDefault(name); }
    void Set(std::string_view name, FlowValue value) { values.Set(name, std::move(value)); }

private:
    OrderedMap<std::string, FlowValue> values;
};

// Runs a flow graph on its object. A graph that is set when the runner is enabled starts by itself; disabling the
// runner pauses it, and destroying the runner stops it.
class FlowRunner : public Behaviour {
public:
    Ref<FlowGraph> Graph() const { return graph; }
    // Stops the graph that was there. The new one waits for Start.
    void SetGraph(const Ref<FlowGraph>& value);
    // Sets the graph and starts it.
    void SwitchGraph(const Ref<FlowGraph>& value);

    // The store that was set, or else the object's own, which is added when there is none.
    Ref<VariableStore> Variables();
    void SetVariables(const Ref<VariableStore>& value) { variables = value; }
    // What the store holds under the name, or else the value that the graph starts with.
    FlowValue Variable(std::string_view name);

    // Builds this runner's instance of the graph now, instead of at the first start.
    void Initialize();
    Ref<FlowGraphInstance> Instance() const { return instance; }

    void Start();
    void Pause();
    void Stop();
    bool IsRunning() const;

    // The flows that the event starts run inside this call.
    void SendEvent(std::string eventName);

protected:
    void OnEnable() override { Start(); }
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Stop(); }

private:
    REFLECTED(FlowRunner);

    Ref<FlowGraph> graph;
    Weak<VariableStore> variables;
    Ref<FlowGraphInstance> instance;
};

}  // namespace engine
