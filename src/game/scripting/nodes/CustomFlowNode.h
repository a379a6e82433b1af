#pragma once

#include "engine/graphs/FlowNode.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// A node that knows the scene object whose script runs it.
class CustomFlowNode : public FlowNode {
public:
    // Ends the script that this node runs in.
    virtual void TerminateScript() = 0;

    // The behaviour of that type on the node's host object, or none.
    template <class T>
    static Ref<T> GetComponentFromNode(const FlowNode& node) {
        const Ref<SceneObject> host = node.Host();
        return host ? host->GetComponent<T>() : nullptr;
    }

    // None unless the port is a value input.
    Ref<ValueInputPort> GetValueInputPort(std::string_view portId) const { return FindValueInput(portId); }
    // None unless it is also of that type.
    template <class T>
    ValueInput<T> GetValueInputPort(std::string_view portId) const {
        const Ref<ValueInputPort> port = FindValueInput(portId);
        return port && port->type == &VALUE_TYPE<T> ? ValueInput<T>(port) : ValueInput<T>();
    }

private:
    REFLECTED(CustomFlowNode);
};

}  // namespace MirelightTechnology
