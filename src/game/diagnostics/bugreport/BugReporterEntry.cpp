/*
 * Starts the reporter and decides how the report window opens. Startup takes over the tracker
 * address before asking whether reports are supported, since that answer depends on the address.
 * Opening goes through a screen capture during unpaused play, and directly to the window
 * otherwise.
 */
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/BugReporterPlatform.h"
#include "game/diagnostics/bugreport/UIBugReportWindow.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"

namespace hollowmere {

void BugReporter::Bootstrap() {
    const std::string address = Preferences::GetString(TRACKER_ADDRESS_PREFERENCE);
    // The result needs no check: a refused address changes nothing, and the support test below
    // then sees whichever address is in force.
    if (!address.empty()) BugReportUploader::SetBaseUrl(address);
    if (!BugReporterPlatform::IsSupported() || Instance()) return;
    const Ref<BugReporter> reporter = New<SceneObject>("BugReporter")->AddComponent<BugReporter>();
    KeepAcrossScenes(reporter);
}

void BugReporter::TryOpen() {
    if (!BugReporterPlatform::IsSupported() || !MireUI::IsInitialized()) return;
    if (IsInGame() && !IsPauseShown()) {
        // The window is handed over as the capture's callback; opening it here as well would put
        // it in the picture.
        BugReportScreenshot::Capture({Unowned, &BugReporter::OpenWindow});
        return;
    }
    OpenWindow();
}

void BugReporter::OpenWindow() {
    const Ref<UIBugReportWindow> window = MireUI::GetWindow<UIBugReportWindow>();
    if (!window) {
        Log::Error("[BugReporter] UIBugReportWindow is not available.");
        return;
    }
    // A window already on screen is left as it is, because opening it again would refill its
    // fields.
    if (!window->IsShown()) window->Open(nullptr);
}

bool BugReporter::IsPauseShown() {
    // Inactive windows are searched too, so being found proves nothing; only IsShown decides.
    const List<Ref<UIGamePauseWindow>> pauseWindows = Scenes::FindComponents<UIGamePauseWindow>(Inactive::Include);
    return pauseWindows.Any([](const Ref<UIGamePauseWindow>& window) { return window->IsShown(); });
}

}  // namespace hollowmere
