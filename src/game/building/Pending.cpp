#include "game/building/BuildData.h"
#include "game/building/BuildMoveHelper.h"

namespace hollowmere {

bool BuildMoveHelper::IsLifted(const SGuid&) {
    PENDING();
    return {};
}

Ref<BuildData> BuildData::GetDataForBuild(const Ref<BuildingDef>&) {
    PENDING();
    return {};
}

}  // namespace hollowmere
