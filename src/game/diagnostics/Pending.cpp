#include "engine/reflect/Reflect.h"
#include "game/Prelude.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/diagnostics/bugreport/BugReporter.h"

namespace hollowmere {

void BugReporter::TryOpen() { PENDING(); }

std::optional<DateTime> BugReportScreenshot::CapturedAtUtc() {
    PENDING();
    return {};
}

}  // namespace hollowmere
