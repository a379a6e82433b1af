#include "engine/scene/Scene.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class MainMenuTest : public GamePlayTest {};

TEST_F(MainMenuTest, BootsToTheMenu) {
    BootToMenu();
    Screenshot("main_menu_intro");
    RunFor(1);
    Screenshot("main_menu");
}

}  // namespace
}  // namespace hollowmere
