#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

// The mouse pointer's picture.
class CursorController : public MireSingleton<CursorController> {
public:
    void Init();
    static void ChangeCursorVisibleState(bool isVisible);
};

}  // namespace hollowmere
