#include "game/gameflow/GameApp.h"

#include "game/diagnostics/PlayerStatusReport.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/LoadingPipeline.h"
#include "game/gameflow/MainGame.h"
#include "game/mods/ModdedVoiceOverPlayer.h"

namespace hollowmere {
namespace {

// The work of an earlier run in this process was cancelled when it quit; awaiting it would fail the new start.
void PrepareForFirstScene() {
    ModdedVoiceOverPlayer::RegisterFactory();
    GameShutdown::ResetStatics();
    LoadingPipeline::Instance()->ClearAllStages();
    GameShutdown::InstallHooks();
    Guarded(GameInfo::LogStartupVersion);
    PlayerStatusReport::StartIfAsked();
}

}  // namespace

AppSettings GameAppSettings() {
    return {
        .product = {.company = "Mirelight", .name = "Hollowmere 2", .version = "1.012.2"},
        .firstScene = MainGame::LOGO_SCENE,
        .beforeFirstScene = {Unowned, PrepareForFirstScene},
    };
}

}  // namespace hollowmere
