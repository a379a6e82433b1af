#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class UIMainMenuWindow;

// Logs, once a second of real time, the player's scene, spot and whether he answers the keys: "[Report] scene
// [Prison] at [103.1, 3] control [True]"; or "[Report] main menu" while that menu waits for a choice. It is there for
// scripts that drive the real program from outside and can see nothing but its output, and runs only when the
// environment variable HOLLOWMERE_REPORT_PLAYER is "1".
class PlayerStatusReport : public Behaviour {
public:
    static constexpr const char* SWITCH_VARIABLE = "HOLLOWMERE_REPORT_PLAYER";
    static constexpr float SECONDS_BETWEEN_REPORTS = 1;

    // Starts the report for the rest of the run if the variable asks for it.
    static void StartIfAsked();

private:
    REFLECTED(PlayerStatusReport);

    void OnFrame() override;
    void Report();
    bool IsTheMainMenuReady();
    static void ReportThePlayer();

    float secondsToNextReport = 0;
    Weak<UIMainMenuWindow> menu;  // found once it is there
};

}  // namespace hollowmere
