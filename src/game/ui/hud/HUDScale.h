#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The HUD and the layers that stand over the world are never drawn smaller than the world's own pixels. Where the
// interface scale falls below the world's pixel size (a 1024 x 768 screen: interface 1, world 2) these layers take
// the world's size, while windows keep the interface scale, since they are laid out for a canvas of 640 x 360. They
// grow only while that leaves them at least 512 x 288 units, the room that the HUD's groups need side by side.
class HUDScale {
public:
    // Called whenever the screen's size or the world's pixel size may have changed.
    static void Apply();
};

}  // namespace hollowmere
