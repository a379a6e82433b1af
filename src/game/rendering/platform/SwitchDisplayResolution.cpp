/*
 * Reports no display size: both outputs become 0, result false.
 */
#include "game/rendering/platform/SwitchDisplayResolution.h"

namespace hollowmere {

bool SwitchDisplayResolution::TryGet(int& width, int& height) {
    width = 0;
    height = 0;
    return false;
}

}  // namespace hollowmere
