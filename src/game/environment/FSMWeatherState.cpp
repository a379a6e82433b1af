/*
 * Runs weather as states of a machine: entering a state fades its weather in and leaving fades it
 * out. ProcessTransition draws one of the weighted exits and enters the state its connection leads
 * to, or this same state again if that fails. Connections remove themselves from the exits when
 * destroyed, so an exit may have none.
 */
#include "game/environment/FSMWeatherState.h"

#include "engine/core/Random.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/environment/WeatherComponent.h"
#include "game/scripting/GameScriptUtility.h"

namespace hollowmere {

REFLECT(WeatherStateFSMConnection, StateConnection) {}

REFLECT(WeatherStateExit) {
    FIELD(w);
    FIELD(connection);
}

REFLECT(FSMWeatherState, MachineState) {
    FIELD(weather);
    FIELD(onEnterFlowScript);
    FIELD(onExitFlowScript);
    FIELD(exits);
}

REFLECT(WeatherCanvasState, StateAction) { FIELD(agent); }

void WeatherStateFSMConnection::OnDestroy() {
    if (const Ref<FSMWeatherState> state = As<FSMWeatherState>(Source())) state->RemoveExitConnection(*this);
}

std::string FSMWeatherState::Name() const {
    const Ref<WeatherComponent> component = weather;
    return component ? component->Name() : "NULL Weather";
}

List<Ref<StateConnection>> FSMWeatherState::Connections() const {
    List<Ref<StateConnection>> connections;
    for (const WeatherStateExit& exit : exits) {
        // Exits without a connection are left out, so positions in this list need not match those
        // in `exits`.
        if (exit.connection) connections.Add(exit.connection);
    }
    return connections;
}

void FSMWeatherState::RemoveExitConnection(const StateConnection& connection) {
    for (int index = 0; index < exits.Count(); index++) {
        // Only the link is cleared. The exit keeps its place and weight and can still be drawn, in
        // which case ProcessTransition enters its own state again.
        if (exits[index].connection == &connection) exits[index].connection = nullptr;
    }
}

// The draw covers every weight, so the last exit gets its share too.
const WeatherStateExit* FSMWeatherState::GetRandomExit() const {
    if (exits.IsEmpty()) return nullptr;
    // A single exit is taken even if its weight is 0. The pointer leads into `exits` and holds
    // only while that list is unchanged.
    if (exits.Count() == 1) return &exits[0];
    int total = 0;
    for (const WeatherStateExit& exit : exits) total += exit.w;
    const int draw = Random::Range(0, total);
    int runningSum = 0;
    for (int index = 0; index < exits.Count(); index++) {
        if (exits[index].w == 0) continue;
        runningSum += exits[index].w;
        // With weights 1, 0 and 3 the total is 4: a draw of 0 picks the first exit, 1 to 3 the
        // third.
        if (runningSum > draw) return &exits[index];
    }
    // Reached when several exits all weigh 0.
    return nullptr;
}

void FSMWeatherState::ProcessTransition() {
    if (const Ref<WeatherComponent> component = weather) component->FadeOut();
    const WeatherStateExit* exit = GetRandomExit();
    const Ref<WeatherStateFSMConnection> connection = exit ? exit->connection : nullptr;
    const Ref<StateMachine> machine = Machine();
    if (connection && machine->EnterState(connection->Target())) {
        connection->status = StateConnection::Status::Success;
        return;
    }
    // Entering again runs OnEnter, which fades the weather back in after the fade-out above.
    machine->EnterState(this);
}

void FSMWeatherState::OnEnter() {
    if (onEnterFlowScript) GameScriptUtility::RunGlobalScript(onEnterFlowScript);
    const Ref<WeatherComponent> component = weather;
    if (!component) {
        // Without a weather there is nothing to show, so the state moves on at once, after its
        // enter script has been started.
        ProcessTransition();
        return;
    }
    component->FadeIn();
}

void FSMWeatherState::OnExit() {
    if (onExitFlowScript) GameScriptUtility::RunGlobalScript(onExitFlowScript);
    if (const Ref<WeatherComponent> component = weather) component->FadeOut();
}

std::string WeatherCanvasState::Description() const {
    const Ref<WeatherComponent> component = agent;
    return "Weather: " + (component ? component->Name() : std::string("none"));
}

void WeatherCanvasState::OnExecute() {
    // Fades like FSMWeatherState, but as an action with no exits to draw from.
    if (const Ref<WeatherComponent> component = agent) component->FadeIn();
}

void WeatherCanvasState::OnStop() {
    if (const Ref<WeatherComponent> component = agent) component->FadeOut();
}

}  // namespace hollowmere
