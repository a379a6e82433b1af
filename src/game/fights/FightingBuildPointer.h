#pragma once

#include "game/building/WgoBuildPointer.h"

namespace hollowmere {

// Places a fight building, such as a barricade or a tower, during the pre-fight or the fight.
class FightingBuildPointer : public WgoBuildPointer {
public:
    bool TryDoBuildAction() override;

private:
    REFLECTED(FightingBuildPointer);
};

// Places a building of the military base.
class MilitaryBaseBuildPointer : public WgoBuildPointer {
public:
    bool TryDoBuildAction() override;

private:
    REFLECTED(MilitaryBaseBuildPointer);
};

}  // namespace hollowmere
