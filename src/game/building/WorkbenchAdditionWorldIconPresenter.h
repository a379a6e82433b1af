#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

// While extensions are placed in building mode, the icons over the workbenches and extensions that they would join.
class WorkbenchAdditionWorldIconPresenter {
public:
    struct State {
        std::string IconId;
        bool IsInRange = false;
        bool UsePlotWorldY = false;  // the bubble hangs at the plot's height
        float PlotWorldYOffset = 0;
    };

    static bool TryGet(const SGuid& wgoUniqueId, State& state);
};

}  // namespace hollowmere
