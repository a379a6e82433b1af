#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Wgo;

// While extensions are placed in building mode, the icons over the workbenches and extensions that they would join.
// Only the objects whose icon changed redraw their widgets.
class WorkbenchAdditionWorldIconPresenter {
public:
    struct State {
        std::string IconId;
        bool IsInRange = false;
        bool UsePlotWorldY = false;  // the bubble hangs at the plot's height
        float PlotWorldYOffset = 0;

        bool operator==(const State& other) const;
    };

    static bool TryGet(const SGuid& wgoUniqueId, State& state);
    static void Replace(const OrderedMap<Weak<Wgo>, State>& newStates);
    static void Clear();
    static int Count() { return states.Count(); }

private:
    static inline OrderedMap<SGuid, State> states;
    static inline OrderedMap<SGuid, Weak<Wgo>> displayedWgos;
    static inline List<Weak<Wgo>> toRedraw;
};

}  // namespace hollowmere
