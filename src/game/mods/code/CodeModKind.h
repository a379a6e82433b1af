#pragma once

namespace MirelightTechnology {

// What shape a code mod's folder has, and so how its code is run.
enum class CodeModKind {
    None = 0,          // not a code mod, or a folder that cannot be read
    Native = 1,        // made for the game's own loader
    LegacyNative = 2,  // a copy of the game's modules, loaded without an entry
    BepInEx = 3,       // for the outside mod loader; never loaded in the game's process
};

}  // namespace MirelightTechnology
