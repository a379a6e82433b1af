#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Runs the approved code mods in their phases.
class CodeModHost {
public:
    static void RunStartup();
    static void RunWorkshop();
};

}  // namespace MirelightTechnology
