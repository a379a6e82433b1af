#pragma once

#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

// Stops all loading work at its next wait when the program is about to end, and holds a quit back while work that
// cannot be interrupted is in flight.
class GameShutdown {
public:
    static constexpr float QUIT_DEFER_TIMEOUT_SECONDS = 15;

    // For a host that withdraws a shutdown: it calls `RestoreToken` and then raises this.
    static inline Event<> Resumed;

    static bool IsRequested();
    static bool IsQuitting();
    static CancellationToken Token();
    // Throws OperationCanceledException.
    static void ThrowIfRequested();

    static void Request();
    static void RequestQuit();
    static void RestoreToken();

    // While the blocker answers true a quit waits, for QUIT_DEFER_TIMEOUT_SECONDS at most.
    static void SetQuitBlocker(Callback<bool()> blocker);
    // True once loading may go on; false when the program is quitting.
    static Task<bool> WaitForResumeAsync();

    // Called before the first scene is loaded, and again once the run has stopped.
    static void ResetStatics();
    static void InstallHooks();

private:
    static void UninstallHooks();
    static bool OnWantsToQuit();
};

}  // namespace hollowmere
