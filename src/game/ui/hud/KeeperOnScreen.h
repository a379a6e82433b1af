#pragma once

#include <optional>

#include "engine/core/math/Rect.h"
#include "game/Prelude.h"

namespace hollowmere {

class KeeperOnScreen {
public:
    // The keeper as drawn, from his feet to the top of his head, about two thirds as wide as he is tall, and up to the
    // top of what he carries over it; none while he is not shown.
    static std::optional<Rect> Figure();
};

}  // namespace hollowmere
