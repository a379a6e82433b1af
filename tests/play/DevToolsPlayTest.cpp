/*
 * Presses Shift+F9 three times at the same menu: without the developer argument no window may
 * show, with it the window opens, and the last press hides it again.
 */
#include "engine/platform/Application.h"
#include "game/diagnostics/DevUtils.h"
#include "game/diagnostics/devtools/DevWindows.h"
#include "game/ui/framework/windows/MireUI.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

using DevToolsPlayTest = GamePlayTest;

// Shift+F9 opens the buttons test window only in a run started with the developer tools.
TEST_F(DevToolsPlayTest, TheButtonsTestWindowIsReachedThroughTheLaunchArgument) {
    BootToMenu();
    const auto pressShiftF9 = [this] {
        HoldKey(KeyCode::LeftShift);
        PressKey(KeyCode::F9);
        ReleaseKey(KeyCode::LeftShift);
        Step(2);
    };
    pressShiftF9();
    EXPECT_FALSE(FindShown("Dev_ButtonsPressTestWindow"));

    // The arguments are static state of Application, so the run's own list is kept here and put
    // back at the end.
    const std::vector<std::string> arguments = Application::Arguments();
    Application::SetArguments({"hollowmere", DevUtils::DEVELOPER_TOOLS_ARGUMENT});
    pressShiftF9();
    const Ref<Dev_ButtonsPressTestWindow> window = MireUI::GetWindow<Dev_ButtonsPressTestWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsShown());
    Click("MakeAllInteractable");
    Step(1);
    EXPECT_FALSE(window->IsAllInteractable());

    SetDrawing(Drawing::On);
    StepAndDraw();
    Screenshot("dev-buttons-window");
    SetDrawing(Drawing::Skipped);

    // The same keys close an open window; `window` still holds it, so it can be asked whether it
    // is shown.
    pressShiftF9();
    EXPECT_FALSE(window->IsShown());
    Application::SetArguments(arguments);
}

}  // namespace
}  // namespace hollowmere
