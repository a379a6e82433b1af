#pragma once

#include <optional>

#include "engine/core/DateTime.h"

namespace hollowmere {

// The picture of the screen taken for a report just before the pause window covered it.
class BugReportScreenshot {
public:
    // When the last picture was taken; none before the first.
    static std::optional<engine::DateTime> CapturedAtUtc();
};

}  // namespace hollowmere
