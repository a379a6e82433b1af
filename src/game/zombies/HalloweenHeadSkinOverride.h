#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

// One head that the seasonal event shows as another.
struct HeadReplacement {
    int sourceHeadId = 0;
    int displayHeadId = 0;
};

// During the seasonal event some zombie heads are shown as others.
class HalloweenHeadSkinOverride : public MireSingletonSO<HalloweenHeadSkinOverride> {
public:
    List<HeadReplacement> headReplacements;

    // The replacement head id in four digits for a numeric id during the event; otherwise the id unchanged.
    static std::string ResolveDropIconId(std::string iconId);
    // The head to show for a head id: its replacement during the event, otherwise the same id.
    static int Resolve(int headId);
    static bool IsReplaced(int headId);

private:
    REFLECTED(HalloweenHeadSkinOverride);

    // None once the asset could not be found: the replacements are then skipped until the program ends.
    static Ref<HalloweenHeadSkinOverride> TryGet();
    int Replace(int headId) const;

    static inline bool lookupFailed = false;
};

}  // namespace hollowmere
