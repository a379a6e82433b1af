#pragma once

#include <typeindex>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class PlayerController;

// One behaviour of the player. A state either asks to take over by itself (`CanEnter`) or is entered on request;
// it keeps the control while `IsActive` holds.
class SSMState : public Object {
public:
    void Construct(const Ref<PlayerController>& controller) { playerController = controller; }

    virtual bool CanEnter() { return false; }
    virtual bool IsActive() { return true; }
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}

    std::string_view Name() const;

protected:
    Weak<PlayerController> playerController;

private:
    REFLECTED(SSMState);
};

// The player's state machine: exactly one state holds the control at a time, and the states are offered it in the
// order in which they were added.
class SSM : public Object {
public:
    void Construct(const Ref<SSMState>& defaultState);

    // One state of each type.
    void AddState(const Ref<SSMState>& state);
    void CustomUpdate();
    void CustomFixedUpdate();

    // Also while another state is active; nothing for a type that was never added.
    template <class T>
    void ForceEnterState() {
        ForceEnterState(typeid(T));
    }
    template <class T>
    Ref<T> GetState() const {
        return Cast<T>(FindState(typeid(T)));
    }

    Ref<SSMState> CurState() const { return curState; }

private:
    Ref<SSMState> FindState(const std::type_info& type) const;
    void ForceEnterState(const std::type_info& type);
    Ref<SSMState> FirstStateThatCanEnter() const;
    // Whether the state changed.
    bool ExitAndEnter();

    List<Ref<SSMState>> states;
    std::unordered_map<std::type_index, Ref<SSMState>> statesByType;
    Ref<SSMState> defaultState;
    Ref<SSMState> prevFStateBase;  // the last one entered, whose exit is still due
    Ref<SSMState> curState;
};

}  // namespace hollowmere
