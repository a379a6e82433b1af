#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// The points from which gardeners work their plots.
namespace GardenBedNavigation {

bool IsGardenPlot(const Ref<WgoData>& wgoData);
void TryRebuild(const Ref<WgoData>& plot);
// Rebuilds a plot's points when that has not happened since the game was loaded.
void TryRebuildOnViewRespawn(const Ref<WgoData>& plot);
void RefreshAround(const Ref<WgoData>& origin, const Ref<WgoData>& ignore);
void UnlinkApproachPoints(const Ref<WgoData>& plot);

}  // namespace GardenBedNavigation

}  // namespace hollowmere
