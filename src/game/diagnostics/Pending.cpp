#include "engine/reflect/Reflect.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "game/diagnostics/ModLoaderDetection.h"
#include "game/diagnostics/bugreport/BugReporter.h"

namespace hollowmere {

void ModLoaderDetection::LogAfterVersion() { PENDING(); }

void BugReporter::TryOpen() { PENDING(); }

}  // namespace hollowmere

namespace MirelightTechnology {

REFLECT(ExceptionReportWindow, Behaviour) {}

void ExceptionReportWindow::Init() { PENDING(); }

void ExceptionReportWindow::BeginLoadWatch(Callback<float()>) { PENDING(); }

void ExceptionReportWindow::EndLoadWatch() { PENDING(); }

void ExceptionReportWindow::ReportActivity() { PENDING(); }

}  // namespace MirelightTechnology
