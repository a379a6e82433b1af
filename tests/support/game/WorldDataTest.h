#pragma once

#include "support/game/BalanceTest.h"

namespace hollowmere {

class GameSceneData;
class MainGame;
class WorldData;

// For tests of world records without a running game: rows of their own, a main game that is never started, a bare
// player record and a fresh save whose world holds the one scene given.
class WorldDataTest : public BalanceTest {
protected:
    static constexpr std::string_view HOME_WITH_YARD =
        "{id: Home, worldZones: [{id: yard, wholeZoneRect: [0, 0, 10, 10]}]}";

    void StartWorld(std::string_view balance, std::string_view scene = HOME_WITH_YARD);
    // Writes the save and reads it back, as quitting and continuing would, then prepares the world again.
    void SaveAndLoad();

    Ref<WorldData> World() const;
    Ref<GameSceneData> Home() const;

    Weak<MainGame> game;
};

}  // namespace hollowmere
