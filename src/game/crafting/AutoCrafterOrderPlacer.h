#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// Places the work orders that keep a station supplied when zombies operate it.
class AutoCrafterOrderPlacer : public Object {
public:
    static bool IsOperatedByZombie(const Ref<WgoData>& station);

    void Init(Ref<WgoData> station);
    void DeInit();
    void EvaluateCurrentCraft();
};

}  // namespace hollowmere
