#pragma once

#include "game/player/SSM.h"

namespace hollowmere {

class PlayerInputHandler;

// Walking about: the default state, which reads all of the player's keys while the player has control.
class FreePlayerState : public SSMState {
public:
    void Construct(const Ref<PlayerController>& controller);

    bool IsActive() override;
    void Update() override;
    void FixedUpdate() override;

private:
    REFLECTED(FreePlayerState);

    Ref<PlayerInputHandler> playerInputHandler;
};

// Walks the body by the input direction; shared by the states in which the player walks freely.
void WalkByInput(const Ref<PlayerController>& controller);

}  // namespace hollowmere
