#pragma once

#include "engine/scene/SceneObject.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {

// A play test of the menus, which also look at windows over a running game.
class MenuPlayTest : public GamePlayTest {
protected:
    // A new game whose screen is lifted: the opening script that would do that is not written yet.
    void StartVisibleGame();
};

}  // namespace hollowmere
