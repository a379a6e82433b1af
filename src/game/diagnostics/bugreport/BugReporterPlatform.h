#pragma once

#include "game/diagnostics/bugreport/BugReportUploader.h"

namespace hollowmere::BugReporterPlatform {

// The platform written into every report.
inline constexpr const char* PLATFORM_ID = "steam";

// Reports are offered only once a tracker address is set; none is set by default.
inline bool IsSupported() { return !BugReportUploader::BaseUrl().empty(); }

}  // namespace hollowmere::BugReporterPlatform
