#include "engine/reflect/Reflect.h"
#include "game/Prelude.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/diagnostics/bugreport/BugReporter.h"

namespace hollowmere {

void BugReporter::TryOpen() { PENDING(); }

bool BugReporter::TryGetRelevantSaveSlot(std::string&, bool&) {
    PENDING();
    return false;
}

std::optional<DateTime> BugReporter::LastSaveUtc() {
    PENDING();
    return {};
}

std::optional<DateTime> BugReporter::LastLoadUtc() {
    PENDING();
    return {};
}

float BugReporter::CurrentFps() {
    PENDING();
    return 0;
}

std::optional<DateTime> BugReportScreenshot::CapturedAtUtc() {
    PENDING();
    return {};
}

}  // namespace hollowmere
