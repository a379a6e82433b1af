#pragma once

#include "game/gameflow/GameApp.h"
#include "support/PlayTest.h"

namespace hollowmere {

// A play test of the real game on the shipped content.
class GamePlayTest : public engine::PlayTest {
protected:
    void BootGame() { Boot(GameAppSettings()); }
};

}  // namespace hollowmere
