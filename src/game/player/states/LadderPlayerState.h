#pragma once

#include "game/player/SSM.h"

namespace hollowmere {

class LadderClimbController;
class Wgo;

// On a ladder: the player climbs until the climb stops at an edge.
class LadderPlayerState : public SSMState {
public:
    void Construct(const Ref<PlayerController>& controller, const Ref<LadderClimbController>& climbController);

    bool IsActive() override;
    void Update() override;
    void OnEnter() override;
    void OnExit() override;
    bool CanUse() const { return false; }

private:
    REFLECTED(LadderPlayerState);

    Weak<LadderClimbController> ladderClimbController;
    Weak<Wgo> ladderWgo;
};

}  // namespace hollowmere
