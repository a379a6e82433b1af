#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Loads the code mods that the player approved.
class CodeModLoader {
public:
    // Whether a loaded code mod hides the language pack of that id from the language row and the mods window.
    static bool IsHiddenLanguage(std::string_view languageId);
};

}  // namespace MirelightTechnology
