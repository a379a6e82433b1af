#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class FightingGameController;

// What a fight shows of itself: the HUD's timeline, the fight tutorial, the result windows and the fades behind them.
class FightWindows {
public:
    explicit FightWindows(FightingGameController& controller) : controller(controller) {}

    void ShowFightHud();
    void HideFightHud();
    void OpenFightTutorialOnce();
    // Opens FightWinWindow, FightLoseWindow or FightDeadWindow; without the window the callback runs at once.
    template <class Window>
    void OpenEndWindow(Callback<void()> onClosed);
    void TryCloseFightEndWindows();
    // Runs the callback behind the black screen; without a fade it runs at once.
    void CloseWindowWithFade(Callback<void()> onCovered, Callback<void()> onUncovered = {});
    void CloseBuildingWindow();

private:
    FightingGameController& controller;
};

}  // namespace hollowmere
