#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The small panels over stations that tell what they make and need.
class UIInfoWidget {
public:
    // While set, no station shows its panel.
    static inline bool IsDisabled = false;

    // Hides every panel that exists, active or not.
    static void HideAll();
};

}  // namespace hollowmere
