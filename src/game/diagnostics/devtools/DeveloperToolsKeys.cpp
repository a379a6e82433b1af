/*
 * Polls the developer hotkeys: with Shift held and the developer argument given, F9 toggles the
 * button test window and F8 the test agents window.
 */
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/diagnostics/DevUtils.h"
#include "game/diagnostics/devtools/DevWindows.h"
#include "game/fights/agents/debug/Dev_TestAgentsWindow.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere::DevUtils {

namespace {

void ToggleButtonsTestWindow() {
    const Ref<Dev_ButtonsPressTestWindow> window = MireUI::GetWindow<Dev_ButtonsPressTestWindow>();
    if (!window) return;
    if (window->IsShown()) {
        window->Close();
    } else {
        // Opens with an empty record, whereas the window's own TestDraw passes a null one.
        window->Open(New<MireWidgetDataBase>());
    }
}

}  // namespace

void TickDeveloperTools() {
    // Shift is tested first, so the argument is looked up only while it is held.
    if (!Input::IsShiftHeld() || !Application::HasArgument(DEVELOPER_TOOLS_ARGUMENT)) return;
    if (Input::WasPressed(KeyCode::F9)) ToggleButtonsTestWindow();
    if (Input::WasPressed(KeyCode::F8)) Dev_TestAgentsWindow::ToggleWindow();
}

}  // namespace hollowmere::DevUtils
