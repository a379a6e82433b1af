#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"
#include "engine/graphs/Ports.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflected.h"
#include "engine/tasks/Routine.h"

namespace engine {

class SceneObject;

// One box of a flow graph. Its reflected fields are its settings; they are read before RegisterPorts, so the ports may
// depend on them. Every running graph has nodes of its own, which may keep state.
class FlowNode : public Object {
public:
    // The caption; by default the name of the class.
    virtual std::string Name() const;

    Ref<FlowGraphInstance> Graph() const;
    // The object whose runner runs this node's graph, or none.
    Ref<SceneObject> Host() const;

    // Each gives none for an unknown id. An input and an output may share one.
    Ref<FlowInputPort> FindFlowInput(std::string_view id) const;
    Ref<FlowOutputPort> FindFlowOutput(std::string_view id) const;
    Ref<ValueInputPort> FindValueInput(std::string_view id) const;
    Ref<ValueOutputPort> FindValueOutput(std::string_view id) const;

    Vector2 position;  // on an editor's canvas

protected:
    // Declares the ports and nothing else: it also runs when a graph is only being checked.
    virtual void RegisterPorts() = 0;

    // All nodes are started before any of them begins, so a flow that starts in OnBegin finds them ready.
    virtual void OnGraphStarted() {}
    virtual void OnBegin() {}
    virtual void OnGraphEvent(const std::string& eventName) {}
    virtual void OnGraphStopped() {}

    // A port's id is its name unless another is given. The functions may capture `this` and other ports.
    void AddFlowInput(std::string name, std::function<void(Flow)> handler, std::string id = {});
    template <class Node>
    void AddFlowInput(std::string name, void (Node::*handler)(Flow)) {
        AddFlowInput(std::move(name), [this, handler](Flow flow) { (static_cast<Node*>(this)->*handler)(flow); });
    }
    FlowOutput AddFlowOutput(std::string name, std::string id = {});

    // The common pair: a flow input that does the work and then calls a flow output.
    void AddAction(std::function<void()> work, std::string input = "In", std::string output = "Out");
    // A flow input that calls one of two flow outputs.
    void AddCondition(std::function<bool()> test, std::string yes = "True", std::string no = "False",
                      std::string input = "In");

    template <class T>
    ValueInput<T> AddValueInput(std::string name, T initial = {}, std::string id = {}) {
        return ValueInput<T>(AddValueInputPort(std::move(name), std::move(id), VALUE_TYPE<T>, ParseAs<T>,
                                               FlowValue::Of(std::move(initial))));
    }

    // The getter is asked on every read; its result gives the port its type.
    template <class Getter>
    void AddValueOutput(std::string name, Getter getter, std::string id = {}) {
        using T = std::remove_cvref_t<decltype(getter())>;
        AddValueOutputPort(std::move(name), std::move(id), VALUE_TYPE<T>,
                           [getter] { return FlowValue::Of<T>(getter()); });
    }

    // For a node that starts flows itself.
    Flow NewFlow() const;
    // The routine ends when the graph stops.
    RoutineHandle StartRoutine(Routine routine);

private:
    REFLECTED(FlowNode);
    friend class FlowGraphInstance;
    friend class FlowGraphReader;

    // An untyped port keeps what was written, since only its reader knows what that should become.
    template <class T>
    static FlowValue ParseAs(const Document& node) {
        if constexpr (std::is_same_v<T, FlowValue>) {
            return KeepAsWritten(node);
        } else {
            return FlowValue::Of(Read<T>(node));
        }
    }
    static FlowValue KeepAsWritten(const Document& node);

    template <class Kind>
    Ref<Kind> AddPort(List<Ref<Kind>>& ports, std::string name, std::string id);
    Ref<ValueInputPort> AddValueInputPort(std::string name, std::string id, const ValueType& type,
                                          FlowValue (*parse)(const Document&), FlowValue initial);
    void AddValueOutputPort(std::string name, std::string id, const ValueType& type, std::function<FlowValue()> getter);

    Weak<FlowGraphInstance> graph;
    List<Ref<FlowInputPort>> flowInputs;
    List<Ref<FlowOutputPort>> flowOutputs;
    List<Ref<ValueInputPort>> valueInputs;
    List<Ref<ValueOutputPort>> valueOutputs;
};

// Starts a flow when its graph receives the event of its name.
class OnEvent : public FlowNode {
public:
    std::string eventName;

protected:
    void RegisterPorts() override;
    void OnGraphEvent(const std::string& received) override;

private:
    FlowOutput out;
};

}  // namespace engine
