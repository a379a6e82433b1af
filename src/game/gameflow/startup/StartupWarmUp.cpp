#include "game/gameflow/startup/StartupWarmUp.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/DrawStateWarmUp.h"
#include "game/gameflow/MainGame.h"

namespace hollowmere {
namespace {

bool IsPlayerActing() {
    return Input::WasAnyKeyPressed() || Input::IsAnyKeyHeld() || Input::MouseDelta() != Vector2::ZERO;
}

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
    SetBudget(BEHIND_THE_LOGOS_SECONDS, false);
}

void StartupWarmUp::Pause() { SetBudget(0, false); }

void StartupWarmUp::GoOnBehindTheOverlay() { SetBudget(BEHIND_THE_LOGOS_SECONDS, false); }

void StartupWarmUp::GoOnInTheIdleMenu() { SetBudget(IDLE_MENU_SECONDS, true); }

void StartupWarmUp::StopForPlay() { SetBudget(0, false); }

void StartupWarmUp::OnFrame() {
    if (isInTheIdleMenu) DrawStateWarmUp::SetFrameBudget(IsPlayerActing() ? 0 : IDLE_MENU_SECONDS);
}

void StartupWarmUp::SetBudget(float seconds, bool waitsInTheMenu) {
    DrawStateWarmUp::SetFrameBudget(seconds);
    isInTheIdleMenu = waitsInTheMenu;
}

}  // namespace hollowmere
