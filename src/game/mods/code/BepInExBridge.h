#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The outside mod loader beside the game's executable.
class BepInExBridge {
public:
    static bool IsInstalled();
    // Whether the loader runs inside this process.
    static bool IsLoadedInProcess();
    // The dotted version, or empty when unknown.
    static std::string InstalledVersion();
};

}  // namespace MirelightTechnology
