#include "engine/reflect/Reflect.h"
#include "game/diagnostics/DevUtils.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "game/diagnostics/ModLoaderDetection.h"
#include "game/diagnostics/bugreport/BugReporter.h"

namespace hollowmere {

void ModLoaderDetection::LogAfterVersion() { PENDING(); }

void BugReporter::TryOpen() { PENDING(); }

int DevUtils::PixelSize() {
    PENDING();
    return 1;
}

bool DevUtils::IsWorldUpscaleEnabled() {
    PENDING();
    return true;
}

bool DevUtils::IsFestivalDemoActive() {
    PENDING();
    return false;
}

}  // namespace hollowmere

namespace MirelightTechnology {

REFLECT(ExceptionReportWindow, Behaviour) {}

void ExceptionReportWindow::Init() { PENDING(); }

void ExceptionReportWindow::BeginLoadWatch(Callback<float()>) { PENDING(); }

void ExceptionReportWindow::EndLoadWatch() { PENDING(); }

void ExceptionReportWindow::ReportActivity() { PENDING(); }

}  // namespace MirelightTechnology
