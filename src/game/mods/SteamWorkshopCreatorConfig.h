#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Creator mode, switched on by "workshop.json" in the mods folder, and the key that opens the creator window.
namespace SteamWorkshopCreatorConfig {

inline constexpr char DefaultFileContents[] =
    "{\n"
    "  // Enables the Steam Workshop Creator window (Shift+F11).\n"
    "  // Keep this false unless you are publishing translations to the Workshop.\n"
    "  \"workshopCreatorMode\": false\n"
    "}\n";

// Shift+F11 toggles the creator window while creator mode is on.
void Tick();
// Reads "workshop.json", writing a fresh one when it is missing.
void EnsureAndReload();
bool Enabled();
void SetEnabled(bool enabled);

}  // namespace SteamWorkshopCreatorConfig

}  // namespace hollowmere
