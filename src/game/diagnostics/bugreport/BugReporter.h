#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace hollowmere {

// The player's way to report a problem from inside the game.
class BugReporter {
public:
    // Opens the report window where the platform offers reports.
    static void TryOpen();
    // The save slot the report is about, when one is known: the one in play, or the last one saved or loaded.
    static bool TryGetRelevantSaveSlot(std::string& slotName, bool& isDemoSave);
    // When the player last saved and loaded in this run, if he did.
    static std::optional<engine::DateTime> LastSaveUtc();
    static std::optional<engine::DateTime> LastLoadUtc();
    // Frames per second, smoothed over the last moments.
    static float CurrentFps();
};

}  // namespace hollowmere
