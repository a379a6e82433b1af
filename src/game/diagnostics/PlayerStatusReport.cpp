/*
 * Logs at intervals either that the main menu is ready or where the player is. StartIfAsked
 * creates the component on an object that outlives scene changes, and OnFrame then counts down to
 * each Report. The menu is checked first, and with neither a menu nor a loaded player nothing is
 * logged.
 */
#include "game/diagnostics/PlayerStatusReport.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {

REFLECT(PlayerStatusReport, Behaviour) {}

void PlayerStatusReport::StartIfAsked() {
    if (Application::EnvironmentVariable(SWITCH_VARIABLE) != "1") return;
    // A second call finds the running report and adds no other.
    if (Scenes::FindComponent<PlayerStatusReport>()) return;
    const Ref<PlayerStatusReport> report = New<SceneObject>("PlayerStatusReport")->AddComponent<PlayerStatusReport>();
    KeepAcrossScenes(report);
}

void PlayerStatusReport::OnFrame() {
    secondsToNextReport -= Time::UnscaledDeltaTime();
    if (secondsToNextReport > 0) return;
    // The overshoot is not carried over, so with frames of 0.4 seconds the reports come 1.2
    // seconds apart. The countdown starts at zero, which makes the first frame report at once.
    secondsToNextReport = SECONDS_BETWEEN_REPORTS;
    Report();
}

void PlayerStatusReport::Report() {
    if (IsTheMainMenuReady()) {
        Log::Message("[Report] main menu");
        return;
    }
    ReportThePlayer();
}

// Shown and no longer fading in, so that it takes keys.
bool PlayerStatusReport::IsTheMainMenuReady() {
    // The weak reference turns empty when the menu is destroyed, and the search then starts again.
    if (!menu) menu = Scenes::FindComponent<UIMainMenuWindow>();
    return menu && menu->IsShown() && !MireUI::Get<UIFade>()->IsFadeShowing();
}

// While a game is still loading there is nobody to report.
void PlayerStatusReport::ReportThePlayer() {
    if (!MainGame::Instance()) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerData> record = MainGame::GetPlayerData();
    if (!player || !record) return;
    const Vector3 position = record->Position();
    Log::Message("[Report] scene [{}] at [{}, {}] control [{}]", record->currentGameSceneId, position.x, position.z,
                 player->IsControlsEnabled());
}

}  // namespace hollowmere
