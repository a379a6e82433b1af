#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// How a code mod's folder is laid out.
class CodeModLayout {
public:
    // Checks the layout rules on folders of its own making; `report` says how many cases passed and failed.
    static bool RunSelfTest(std::string& report);
};

}  // namespace MirelightTechnology
