#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace hollowmere {

// The kinds of conveyor animator; a decorative sprite names the kind it belongs to.
enum class ConveyorSystemAnimatorType { Cell = 0 };

// Which of the orchestrator's states a name stands for, so that the per-frame work compares no text.
enum class ConveyorClockState { Idle, In, Out, Other };

// An animator of a conveyor piece that the orchestrator drives on the shared belt clock instead of its own.
class ConveyorSystemAnimator : public Behaviour {
public:
    virtual void OnOrchestratorRegistered(const std::string& globalState, float phase) {}
    virtual void MarkPlaybackDirty() {}
    virtual void CustomUpdate() = 0;
    virtual void Play(float phase) = 0;
    virtual void UpdateView() = 0;
    // Whether another animator shows its look for it, so that the clock's walks pass it by.
    virtual bool FollowsAnotherLook() const { return false; }
    // How often animators began or stopped following another's look: the clock walks only those that show their own,
    // and finds them again once this changed.
    static uint64_t LookRegroupings() { return lookRegroupings; }
    // Off the clock, it shows its own look again.
    virtual void StopSharingLook() {}

    const std::string& CurrentState() const { return StateSource().currentState; }
    void SetCurrentState(const std::string& value);
    Ref<Animator> GetAnimator() const { return animator; }

protected:
    // Whose state of the clock this one shows: another's, while it follows that one's look, so that a change of the
    // clock's state need not visit the followers.
    virtual const ConveyorSystemAnimator& StateSource() const { return *this; }
    ConveyorClockState ClockState() const { return StateSource().currentClockState; }

    // Counted by each animator that begins or stops following another's look.
    static inline uint64_t lookRegroupings = 0;

    Weak<Animator> animator;        // the state machine of the piece
    bool isItemIdleLocked = false;  // the item on the piece keeps its idle pose
    bool isAdditionalItemIdleLocked = false;
    std::string currentState = "Idle";
    ConveyorClockState currentClockState = ConveyorClockState::Idle;  // follows currentState

private:
    REFLECTED(ConveyorSystemAnimator);
};

}  // namespace hollowmere
