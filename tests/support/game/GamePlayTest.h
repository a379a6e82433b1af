#pragma once

#include "game/Prelude.h"
#include "game/gameflow/GameApp.h"
#include "support/PlayTest.h"

namespace hollowmere {

class GameSave;
class SaveSlotData;

// A play test of the real game on the shipped content.
class GamePlayTest : public engine::PlayTest {
protected:
    // Starts as the program does, and returns before the first frame.
    void BootGame() { Boot(GameAppSettings()); }
    void BootToMenu();

    // Each runs until the game has started or the menu is back. `StartNewGame` boots first if need be.
    void StartNewGame();
    void ContinueGame(Ref<SaveSlotData> slot, Ref<GameSave> save);
    void ReturnToMenu();

    static bool IsMainMenuShown();

private:
    void RunUntilGameStarted(const std::function<void()>& start);
};

}  // namespace hollowmere
