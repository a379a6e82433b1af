#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/diagnostics/DevUtils.h"
#include "game/diagnostics/devtools/DevWindows.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere::DevUtils {

void TickDeveloperTools() {
    if (!Input::WasPressed(KeyCode::F9) || !Input::IsShiftHeld()) return;
    if (!Application::HasArgument(DEVELOPER_TOOLS_ARGUMENT)) return;
    const Ref<Dev_ButtonsPressTestWindow> window = MireUI::GetWindow<Dev_ButtonsPressTestWindow>();
    if (!window) return;
    if (window->IsShown()) {
        window->Close();
    } else {
        window->Open(New<MireWidgetDataBase>());
    }
}

}  // namespace hollowmere::DevUtils
