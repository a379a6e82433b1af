#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The list of installed mods.
class UICodeModsWindow {
public:
    // `closed` runs when the window closes, or at once when there is no mods window.
    static void OpenWindow(Callback<> closed);
};

}  // namespace hollowmere
