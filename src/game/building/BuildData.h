#pragma once

#include "game/definitions/BuildingDef.h"

namespace hollowmere {

// An entry of a builder's menu.
class BuildData : public Object {
public:
    BuildingDef::BuildingMode buildingMode = BuildingDef::BuildingMode::None;
    Ref<BuildingDef> definition;

    static Ref<BuildData> GetDataForBuild(const Ref<BuildingDef>& definition);
};

}  // namespace hollowmere
