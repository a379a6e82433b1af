/*
 * Chooses which player state holds control and hands it over in one place, ExitAndEnter.
 * CustomUpdate and ForceEnterState only set curState; ExitAndEnter compares it with prevFStateBase
 * and calls OnExit and OnEnter when they differ. An update call that changes the state skips the
 * new state's own update, which waits for the next call.
 */
#include "game/player/SSM.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeInfo.h"

namespace hollowmere {

REFLECT(SSMState, Object) {}

std::string_view SSMState::Name() const { return TypeOf(*this).Name(); }

void SSM::Construct(const Ref<SSMState>& defaultState) {
    this->defaultState = defaultState;
    AddState(defaultState);
}

void SSM::AddState(const Ref<SSMState>& state) {
    const SSMState& added = *state;
    // The key is the object's actual type, so FindState does not find a derived state by its base
    // class.
    const std::type_index type = typeid(added);
    if (statesByType.contains(type)) {
        Log::Error(Format("Can't add state: {}", state->Name()));
        return;
    }
    statesByType.emplace(type, state);
    states.Add(state);
}

Ref<SSMState> SSM::FindState(const std::type_info& type) const {
    const auto found = statesByType.find(type);
    return found == statesByType.end() ? nullptr : found->second;
}

Ref<SSMState> SSM::FirstStateThatCanEnter() const {
    for (const Ref<SSMState>& state : states) {
        if (state != curState && state->CanEnter()) return state;
    }
    return {};
}

void SSM::CustomUpdate() {
    const Ref<SSMState> candidate = FirstStateThatCanEnter();
    const bool currentStaysActive = curState && curState->IsActive();
    // A candidate takes over even from a state that is still active; the default steps in only
    // when the current one has ended and no other asks.
    if (!currentStaysActive || candidate) curState = candidate ? candidate : defaultState;
    if (ExitAndEnter()) return;
    if (curState->IsActive()) curState->Update();
}

void SSM::CustomFixedUpdate() {
    if (!curState || ExitAndEnter()) return;
    if (curState->IsActive()) curState->FixedUpdate();
}

void SSM::ForceEnterState(const std::type_info& type) {
    const Ref<SSMState> state = FindState(type);
    if (!state) return;
    curState = state;
    ExitAndEnter();
}

bool SSM::ExitAndEnter() {
    // Forcing the state already entered ends here, without a second OnExit or OnEnter.
    if (curState == prevFStateBase) return false;
    if (prevFStateBase) {
        prevFStateBase->OnExit();
        Log::Message(Format("SSM.ExitState: {}", prevFStateBase->Name()));
    }
    // Recorded before OnEnter, so that a state forced from inside OnEnter finds this one to exit.
    prevFStateBase = curState;
    curState->OnEnter();
    Log::Message(Format("SSM.EnterState: {}", curState->Name()));
    return true;
}

}  // namespace hollowmere
