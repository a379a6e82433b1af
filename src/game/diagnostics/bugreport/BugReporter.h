#pragma once

namespace hollowmere {

// The player's way to report a problem from inside the game.
class BugReporter {
public:
    // Opens the report window where the platform offers reports.
    static void TryOpen();
};

}  // namespace hollowmere
