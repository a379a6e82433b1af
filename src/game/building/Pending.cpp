#include "game/building/BuildMoveHelper.h"

namespace hollowmere {

bool BuildMoveHelper::IsLifted(const SGuid&) {
    PENDING();
    return {};
}

}  // namespace hollowmere
