#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The one item slot of the interface.
class UIItemCell : public UIBehaviour {
public:
    void PreparePooledOptionalParts();
};

}  // namespace hollowmere
