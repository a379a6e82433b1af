#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Drives mod support: once when the game starts, every frame after, and whenever the mods are reloaded.
class ModsBootstrap {
public:
    static void EnsureOnStartup();
    static void Tick();
    // Rescans every pack and refreshes the texts on screen; `scaffold` also writes the folders and read-me files.
    static void ReloadMods(bool scaffold);
    static void ReloadAndScaffold() { ReloadMods(true); }

private:
    static void StartUp();
    static void Reload(bool scaffold);
    static void Scaffold();
    static void RefreshShownTexts();
    // Whether the first workshop scan after the store became ready has run.
    static inline bool workshopScanAttempted = false;
};

}  // namespace MirelightTechnology
