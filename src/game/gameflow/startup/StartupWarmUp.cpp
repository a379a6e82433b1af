#include "game/gameflow/startup/StartupWarmUp.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawStateWarmUp.h"
#include "game/gameflow/MainGame.h"

namespace hollowmere {
namespace {

std::vector<DrawState> ShippedList() {
    if (!Assets::Exists<TextAsset>(StartupWarmUp::LIST_ADDRESS)) return {};
    const Ref<TextAsset> list = Assets::Load<TextAsset>(StartupWarmUp::LIST_ADDRESS);
    return list ? DrawStates::ParseList(list->text) : std::vector<DrawState>{};
}

}  // namespace

void StartupWarmUp::BeginBehindTheLogos() {
    static const Callback<> STOP_ON_GAME_START{Unowned, &StartupWarmUp::StopForPlay};
    static const Callback<> GO_ON_IN_THE_MENU{Unowned, &StartupWarmUp::GoOnInTheIdleMenu};
    MainGame::OnGameStarted.Remove(STOP_ON_GAME_START);
    MainGame::OnGameStarted.Add(STOP_ON_GAME_START);
    MainGame::OnGoToMainMenu.Remove(GO_ON_IN_THE_MENU);
    MainGame::OnGoToMainMenu.Add(GO_ON_IN_THE_MENU);
    DrawStateWarmUp::Begin(ShippedList());
    DrawStateWarmUp::SetFrameBudget(BEHIND_THE_LOGOS_SECONDS);
}

void StartupWarmUp::Pause() { DrawStateWarmUp::SetFrameBudget(0); }

void StartupWarmUp::GoOnBehindTheOverlay() { DrawStateWarmUp::SetFrameBudget(BEHIND_THE_LOGOS_SECONDS); }

void StartupWarmUp::GoOnInTheIdleMenu() { DrawStateWarmUp::SetFrameBudget(IDLE_MENU_SECONDS); }

void StartupWarmUp::StopForPlay() { DrawStateWarmUp::SetFrameBudget(0); }

}  // namespace hollowmere
