/*
 * Steers how much of each frame DrawStateWarmUp may use from the logos to the first game.
 * BeginBehindTheLogos hands over the shipped list with its fogged twins, and from then on the
 * phase methods only set a frame budget and the flag isInTheIdleMenu, always as a pair through
 * SetBudget. While the flag is set, OnFrame works the budget out anew from the player's input and
 * the menu's movement; while it is clear, the budget of the last phase stands.
 */
#include "game/gameflow/startup/StartupWarmUp.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "game/environment/VerticalFog.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"

namespace hollowmere {
namespace {

bool IsPlayerActing() {
    return Input::WasAnyKeyPressed() || Input::IsAnyKeyHeld() || Input::MouseDelta() != Vector2::ZERO;
}

// The menu's window, searched for only when it is not at hand: a search walks every loaded object, and a game that is
// loading behind the overlay has thousands of them.
Ref<UIMainMenuWindow> MainMenuWindow() {
    // Weak, so the cache does not keep a closed window alive; once the window is gone the test
    // fails and the next call searches again.
    static Weak<UIMainMenuWindow> found;
    if (!found) found = Scenes::FindComponent<UIMainMenuWindow>(Inactive::Include);
    return found;
}

// The logo gliding into its place and the buttons rising under it.
bool IsMenuMoving() {
    const Ref<UIMainMenuWindow> menu = MainMenuWindow();
    return menu && menu->GetSceneObject()->IsActiveInHierarchy() && menu->IsIntroRunning();
}

std::vector<ListedDrawState> ShippedList() {
    if (!Assets::Exists<TextAsset>(StartupWarmUp::LIST_ADDRESS)) return {};
    const Ref<TextAsset> list = Assets::Load<TextAsset>(StartupWarmUp::LIST_ADDRESS);
    return list ? DrawStates::ParseList(list->text) : std::vector<ListedDrawState>{};
}

}  // namespace

std::vector<DrawState> StartupWarmUp::FoggedTwins(const std::vector<ListedDrawState>& states) {
    std::vector<DrawState> twins;
    for (const ListedDrawState& listed : states) {
        // A state for which WithKeyword gives nothing is skipped, so the result can be shorter
        // than the list and its indices do not match.
        std::optional<DrawState> twin = listed.state.WithKeyword(VerticalFog::KEYWORD);
        if (twin) twins.push_back(std::move(*twin));
    }
    return twins;
}

void StartupWarmUp::BeginBehindTheLogos() {
    static const Callback<> STOP_ON_GAME_START{Unowned, &StartupWarmUp::StopForPlay};
    static const Callback<> GO_ON_IN_THE_MENU{Unowned, &StartupWarmUp::GoOnInTheIdleMenu};
    // Removing first keeps each callback registered once, even if this method runs again.
    MainGame::OnGameStarted.Remove(STOP_ON_GAME_START);
    MainGame::OnGameStarted.Add(STOP_ON_GAME_START);
    MainGame::OnGoToMainMenu.Remove(GO_ON_IN_THE_MENU);
    MainGame::OnGoToMainMenu.Add(GO_ON_IN_THE_MENU);
    std::vector<ListedDrawState> shipped = ShippedList();
    // The twins have to be made before the next statement moves the list away.
    const std::vector<DrawState> twins = FoggedTwins(shipped);
    DrawStateWarmUp::Begin(std::move(shipped), BUILDER_THREADS, twins);
    SetBudget(BEHIND_THE_LOGOS_SECONDS, false);
}

void StartupWarmUp::Pause() { SetBudget(0, false); }

void StartupWarmUp::GoOnBehindTheOverlay() { SetBudget(BEHIND_THE_LOGOS_SECONDS, false); }

// The budget stays at 0 until OnFrame finds the player idle.
void StartupWarmUp::GoOnInTheIdleMenu() { SetBudget(0, true); }

void StartupWarmUp::StopForPlay() { SetBudget(0, false); }

void StartupWarmUp::OnFrame() {
    if (!isInTheIdleMenu) return;
    // Once the warm-up is finished, the short circuit spares the look at the menu and with it a
    // possible search for its window.
    const bool isIdle = !IsPlayerActing() && (DrawStateWarmUp::IsFinished() || !IsMenuMoving());
    DrawStateWarmUp::SetFrameBudget(isIdle ? IDLE_MENU_SECONDS : 0);
}

void StartupWarmUp::KeepClearOf(double dueEnd) { DrawStateWarmUp::SetDeadline(dueEnd); }

void StartupWarmUp::SetBudget(float seconds, bool waitsInTheMenu) {
    DrawStateWarmUp::SetFrameBudget(seconds);
    isInTheIdleMenu = waitsInTheMenu;
}

}  // namespace hollowmere
