#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {

class MachineState;
class StateMachine;

// Something that a state does for as long as it is the current one.
class StateAction : public Object {
public:
    virtual std::string Description() const = 0;
    virtual void OnExecute() = 0;
    virtual void OnStop() {}
};

// A way from one state to another, which content gives by its name.
class StateConnection : public Object {
public:
    enum class Status { Resting, Success };

    Ref<MachineState> Source() const;
    // None when no state has the name.
    Ref<MachineState> Target() const;

    // Takes the connection out of the graph.
    void Destroy();

    std::string to;
    Status status = Status::Resting;

protected:
    virtual void OnDestroy() {}

private:
    friend class StateMachine;

    Weak<MachineState> source;
};

class MachineState : public Object {
public:
    virtual std::string Name() const { return name; }
    // A subclass that keeps connections in records of its own lists them here.
    virtual List<Ref<StateConnection>> Connections() const { return connections; }

    Ref<StateMachine> Machine() const;

    // Ends the state's work. Unless its transitions are manual, the machine then follows its first connection.
    void Finish();
    bool IsFinished() const { return finished; }
    void SetManualTransitions(bool value) { manualTransitions = value; }

protected:
    // Once, before the machine enters its first state.
    virtual void OnInit() {}
    // May enter another state at once.
    virtual void OnEnter() {}
    virtual void OnExit() {}

private:
    REFLECTED(MachineState);
    friend class StateConnection;
    friend class StateMachine;

    std::string name;
    List<Ref<StateAction>> actions;
    List<Ref<StateConnection>> connections;
    Weak<StateMachine> machine;
    bool manualTransitions = false;
    bool finished = false;
};

// Owns a graph of states. It enters the first one in its first frame, unless it was given a state before, and keeps its
// state while its object is inactive.
class StateMachine : public Behaviour {
public:
    Ref<MachineState> FindState(std::string_view name) const;

    Ref<MachineState> CurrentState() const { return current; }
    std::string CurrentStateName() const { return current ? current->Name() : ""; }

    // Enters the first state unless there is a current one.
    void Start();
    // Leaves the current state first, also when it is the same one. False for none, and in an endless chain of states
    // that pass each other on, which is logged.
    bool EnterState(Ref<MachineState> state);

protected:
    void OnCreate() override { Initialize(); }
    void OnFirstFrame() override { Start(); }

private:
    REFLECTED(StateMachine);

    void Initialize();
    void LeaveCurrentState();

    List<Ref<MachineState>> states;
    Ref<MachineState> current;
    bool initialized = false;
    int entryDepth = 0;
};

}  // namespace engine
