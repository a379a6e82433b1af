#pragma once

namespace MirelightTechnology {

// When an in-game code mod loads.
enum class CodeModLoadPhase {
    Early = 0,  // before the first scene loads
    Menu = 1,   // when the game's main object starts, and at every later scan
};

}  // namespace MirelightTechnology
