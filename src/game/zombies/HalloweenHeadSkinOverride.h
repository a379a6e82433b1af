#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// During the seasonal event some zombie heads are shown as others.
class HalloweenHeadSkinOverride {
public:
    // The replacement head id in four digits for a numeric id during the event; otherwise the id unchanged.
    static std::string ResolveDropIconId(std::string iconId);
    // The head to show for a head id: its replacement during the event, otherwise the same id.
    static int Resolve(int headId);
};

}  // namespace hollowmere
