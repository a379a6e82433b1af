#pragma once

#include "game/player/SSM.h"

namespace hollowmere {

class PlayerInputHandler;
class PlayerWorkComponent;
class Wgo;

// Work with a tool at an object while the action key is held: the work component walks the player to the object's
// dock point and swings the tool each physics step.
class WorkPlayerState : public SSMState {
public:
    void Construct(const Ref<PlayerController>& controller);

    bool CanEnter() override { return IsActive() && CanWork(); }
    bool IsActive() override;
    void Update() override;
    void FixedUpdate() override;
    void OnEnter() override;
    void OnExit() override;

private:
    REFLECTED(WorkPlayerState);

    bool CanWork();
    bool IsFinishingTappedBlow() const;
    void FollowWorkTarget();
    void StopWorkIfRunning();

    using StepAction = Callback<void(float)>;  // takes the step's length in seconds

    static inline const StepAction skipInteractionHandler{Unowned, [](float) {}};
    StepAction updateInteractionHandler;
    StepAction fixedUpdateInteractionHandler = skipInteractionHandler;
    Ref<PlayerWorkComponent> playerWorkComponent;
    Weak<Wgo> targetWgo;
    Weak<Wgo> underInteractionWgo;
    Ref<PlayerInputHandler> playerInputHandler;
    // A tap of the work key, however short, still strikes one blow: the work goes on until that one has landed.
    bool owesTappedBlow = false;
    bool hasTriedWork = false;
    int actionsBeforeTap = 0;
};

}  // namespace hollowmere
