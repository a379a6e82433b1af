#pragma once

#include "engine/graphs/StateMachine.h"
#include "game/Prelude.h"

namespace engine {
class FlowGraph;
}

namespace hollowmere {

class WeatherComponent;

// A way to another weather. Taking it out of the graph leaves its exit without a way.
class WeatherStateFSMConnection : public StateConnection {
protected:
    void OnDestroy() override;

private:
    REFLECTED(WeatherStateFSMConnection);
};

struct WeatherStateExit {
    int w = 0;
    Ref<WeatherStateFSMConnection> connection;
};

// A weather of the weather graph, which leaves by a weighted draw among its exits when its phase ends.
class FSMWeatherState : public MachineState {
public:
    std::string Name() const override;
    List<Ref<StateConnection>> Connections() const override;

    // Fades the weather out and enters the drawn exit's weather, or this one again.
    void ProcessTransition();
    // Each exit's chance is its weight; a single exit is taken whatever its weight. None when all weigh nothing.
    const WeatherStateExit* GetRandomExit() const;
    void RemoveExitConnection(const StateConnection& connection);

    Weak<WeatherComponent> weather;
    Ref<FlowGraph> onEnterFlowScript;
    Ref<FlowGraph> onExitFlowScript;
    List<WeatherStateExit> exits;

protected:
    void OnInit() override { SetManualTransitions(true); }
    void OnEnter() override;
    void OnExit() override;

private:
    REFLECTED(FSMWeatherState);
};

// Fades its weather in while its state runs.
class WeatherCanvasState : public StateAction {
public:
    std::string Description() const override;
    void OnExecute() override;
    void OnStop() override;

    Weak<WeatherComponent> agent;

private:
    REFLECTED(WeatherCanvasState);
};

}  // namespace hollowmere
