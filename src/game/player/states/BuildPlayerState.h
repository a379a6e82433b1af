#pragma once

#include "game/player/SSM.h"

namespace hollowmere {

// Build mode: the player stands still while the build pointer works.
class BuildPlayerState : public SSMState {
public:
    bool CanEnter() override { return IsBuildModeActive(); }
    bool IsActive() override { return IsBuildModeActive(); }
    void OnEnter() override;
    void OnExit() override;

private:
    REFLECTED(BuildPlayerState);

    static bool IsBuildModeActive();
};

}  // namespace hollowmere
