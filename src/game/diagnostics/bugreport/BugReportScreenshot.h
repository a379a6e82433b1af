#pragma once

#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

// The picture of the screen taken for a report at the end of a frame, before the pause window covers it.
class BugReportScreenshot {
public:
    // Takes the picture at the end of this frame, then calls back; at once, without a picture, when there is no
    // reporter to run the capture. A capture under way calls only its own callback.
    static void Capture(Callback<> onDone);
    static const std::vector<uint8_t>& Take() { return bytes; }
    static void Clear();
    static bool HasScreenshot() { return !bytes.empty(); }
    // When the last picture was taken; none before the first.
    static std::optional<engine::DateTime> CapturedAtUtc() { return capturedAtUtc; }

private:
    static Task<> CaptureRoutine(Callback<> onDone);

    static inline std::vector<uint8_t> bytes;  // PNG
    static inline bool capturing = false;
    static inline std::optional<engine::DateTime> capturedAtUtc;
};

}  // namespace hollowmere
