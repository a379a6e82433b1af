#include "engine/graphs/FlowRunner.h"

#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(VariableStore, Component) {}

REFLECT(FlowRunner, Behaviour) {
    FIELD(graph);
    FIELD(variables);
}

void FlowRunner::SetGraph(const Ref<FlowGraph>& value) {
    Stop();
    graph = value;
    instance = nullptr;
}

void FlowRunner::SwitchGraph(const Ref<FlowGraph>& value) {
    SetGraph(value);
    Start();
}

Ref<VariableStore> FlowRunner::Variables() {
    if (!variables) variables = GetSceneObject()->GetOrAddComponent<VariableStore>();
    return variables;
}

void FlowRunner::Initialize() {
    if (graph && !instance) instance = graph->Instantiate(this);
}

void FlowRunner::Start() {
    Initialize();
    if (instance) instance->Start();
}

void FlowRunner::Pause() {
    if (instance) instance->Pause();
}

void FlowRunner::Stop() {
    if (instance) instance->Stop();
}

bool FlowRunner::IsRunning() const { return instance && instance->GetState() == FlowGraphInstance::State::Running; }

FlowValue FlowRunner::Variable(std::string_view name) {
    if (Variables()->Has(name)) return Variables()->Get(name);
    const Document* initial = graph.Get() ? graph->InitialVariables().Find(name) : nullptr;
    return initial ? FlowValue::Of(*initial) : FlowValue();
}

void FlowRunner::SendEvent(std::string eventName) {
    if (instance) instance->SendEvent(std::move(eventName));
}

}  // namespace engine
