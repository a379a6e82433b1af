#include "game/gameflow/GameApp.h"

#include "game/diagnostics/PlayerStatusReport.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/LoadingPipeline.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/MireSceneManager.h"
#include "game/mods/ModdedVoiceOverPlayer.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/CodeModHost.h"

namespace hollowmere {
namespace {

// A run may follow an earlier one in the same process: its loading work was cancelled when it quit, and its scenes
// are gone. Awaiting that work or trusting those records would fail the new start.
void ForgetEarlierRun() {
    LoadingPipeline::Instance()->ClearAllStages();
    MireSceneManager::Forget();
}

void PrepareForFirstScene() {
    ModdedVoiceOverPlayer::RegisterFactory();
    SteamWorkshopInstalledItems::ResetStatics();
    CodeModHost::EarlyInitialize();
    GameShutdown::ResetStatics();
    ForgetEarlierRun();
    GameShutdown::InstallHooks();
    Guarded(GameInfo::LogStartupVersion);
    PlayerStatusReport::StartIfAsked();
}

}  // namespace

AppSettings GameAppSettings() {
    return {
        .product = {.company = "Mirelight", .name = "Hollowmere 2", .version = "1.012.6"},
        .firstScene = MainGame::LOGO_SCENE,
        .beforeFirstScene = {Unowned, PrepareForFirstScene},
        .afterFirstScene = {Unowned, &BugReporter::Bootstrap},
    };
}

}  // namespace hollowmere
