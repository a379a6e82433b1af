#pragma once

namespace hollowmere::BugReporterPlatform {

// Bug reports go to the makers' tracker, which no platform offers yet.
inline bool IsSupported() { return false; }

}  // namespace hollowmere::BugReporterPlatform
