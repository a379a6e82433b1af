#pragma once

#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class WorldZoneData;

// Runs build mode: the grid, the pointers for placing, moving and removing, and their costs.
class BuildController : public MireSingleton<BuildController> {
public:
    Event<bool> OnBuildModeStateChanged;  // whether build mode is on now

    bool IsBuildModeActive() const { return isBuildModeActive; }
    // The zone that the open build mode builds in; none while it is closed.
    static Ref<WorldZoneData> ActiveWorldZoneData();

private:
    bool isBuildModeActive = false;
};

}  // namespace hollowmere
