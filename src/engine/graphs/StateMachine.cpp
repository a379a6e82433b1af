#include "engine/graphs/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(StateAction, Object) {}
REFLECT(StateConnection, Object) { FIELD(to); }

REFLECT(MachineState, Object) {
    FIELD(name);
    FIELD(actions);
    FIELD(connections);
}

REFLECT(StateMachine, Behaviour) { FIELD(states); }

namespace {

constexpr int MAX_ENTRY_DEPTH = 64;

}  // namespace

Ref<MachineState> StateConnection::Source() const { return source; }

Ref<MachineState> StateConnection::Target() const { return source ? source->Machine()->FindState(to) : nullptr; }

void StateConnection::Destroy() {
    OnDestroy();
    if (source) source->connections.Remove(this);
    MarkDestroyed();
}

Ref<StateMachine> MachineState::Machine() const { return machine; }

void MachineState::Finish() {
    finished = true;
    if (manualTransitions || machine->CurrentState() != this) return;
    if (const Ref<StateConnection> way = Connections().FirstOrDefault()) {
        if (machine->EnterState(way->Target())) way->status = StateConnection::Status::Success;
    }
}

Ref<MachineState> StateMachine::FindState(std::string_view name) const {
    return states.Find([&](const Ref<MachineState>& state) { return state->Name() == name; });
}

void StateMachine::Start() {
    if (!current) EnterState(states.FirstOrDefault());
}

bool StateMachine::EnterState(Ref<MachineState> state) {
    if (!state) return false;
    if (entryDepth >= MAX_ENTRY_DEPTH) {
        Log::Error("State machine [{0}] passes through [{1}] without end.", Name(), state->Name());
        return false;
    }
    Initialize();

    ++entryDepth;
    LeaveCurrentState();
    current = state;
    state->finished = false;
    for (const Ref<StateAction>& action : state->actions) Guarded([&] { action->OnExecute(); });
    Guarded([&] { state->OnEnter(); });
    --entryDepth;
    return true;
}

void StateMachine::Initialize() {
    if (std::exchange(initialized, true)) return;
    for (const Ref<MachineState>& state : states) {
        state->machine = this;
        for (const Ref<StateConnection>& connection : state->Connections()) connection->source = state;
        state->OnInit();
    }
}

void StateMachine::LeaveCurrentState() {
    // Leaving may itself enter a state, which then has to be left too.
    while (const Ref<MachineState> left = std::exchange(current, nullptr)) {
        for (const Ref<StateAction>& action : left->actions) Guarded([&] { action->OnStop(); });
        Guarded([&] { left->OnExit(); });
    }
}

}  // namespace engine
