#pragma once

#include <string>

namespace hollowmere {

// The player's way to report a problem from inside the game.
class BugReporter {
public:
    // Opens the report window where the platform offers reports.
    static void TryOpen();
    // The save slot the report is about, when one is known: the one in play, or the last one saved or loaded.
    static bool TryGetRelevantSaveSlot(std::string& slotName, bool& isDemoSave);
};

}  // namespace hollowmere
