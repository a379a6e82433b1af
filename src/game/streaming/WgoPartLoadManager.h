#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class Wgo;
class WgoPart;

// Loads the parts of world object views from the pool; only the newest request of a view completes.
class WgoPartLoadManager : public MireSingleton<WgoPartLoadManager> {
public:
    // -1 for a missing view. A synchronous request has completed when this returns.
    int RequestLoad(Ref<Wgo> wgo, bool applyDefaultWgoPartState, bool async);
    // Whatever is still under way for the view is given back to the pool when it arrives.
    void CancelLoad(const Ref<Wgo>& wgo);
    static void ReleaseLoadedParts(const Ref<WgoPart>& mainPart, const List<Ref<WgoPart>>& additionalParts);
};

}  // namespace hollowmere
