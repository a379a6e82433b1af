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
    void FollowWorkTarget();
    void StopWorkIfRunning();

    bool runsInteraction = false;  // whether the physics steps advance the work
    Ref<PlayerWorkComponent> playerWorkComponent;
    Weak<Wgo> targetWgo;
    Weak<Wgo> underInteractionWgo;
    Ref<PlayerInputHandler> playerInputHandler;
};

}  // namespace hollowmere
