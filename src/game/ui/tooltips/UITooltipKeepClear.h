#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A part of a window that the tooltip leaves uncovered, such as its title bar or one of its tabs: the bubble of an
// element elsewhere in the same window takes another side of the element rather than lie over it.
class UITooltipKeepClear : public UIBehaviour {
private:
    REFLECTED(UITooltipKeepClear);
};

}  // namespace hollowmere
