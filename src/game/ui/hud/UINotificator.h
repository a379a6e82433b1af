#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// The stack of small panels that report what just happened.
class UINotificator : public MireSingleton<UINotificator> {
public:
    void HandleInventoryFull();
};

}  // namespace hollowmere
