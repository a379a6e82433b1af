#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The read-me texts and the example manifest that the game writes into the mods folders, kept with the content.
class ModsDocumentation {
public:
    static constexpr char GlobalReadmeResource[] = "Mods/README";
    static constexpr char LanguagesReadmeResource[] = "Mods/Languages/README";
    static constexpr char CodeReadmeResource[] = "Mods/Code/README";
    static constexpr char ExampleLanguageJsonResource[] = "Mods/Languages/language";

    // The text of a built-in resource; empty, with a warning, when there is none.
    static std::string Load(std::string_view resourcePath);
};

}  // namespace MirelightTechnology
