#pragma once

#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

class GDPointData;
class WgoData;
class WorldZoneData;

// The points from which gardeners work their plots. Each worker dock point of a plot gets an approach point, linked
// to the nearest free walkway point; plots switch off the walkway points beneath them, and another plot's cover
// switches off an approach point.
namespace GardenBedNavigation {

inline constexpr std::string_view APPROACH_TAG = "garden_bed_approach";
inline constexpr float MAX_WALKWAY_LINK_DISTANCE = 1.5f;
inline constexpr float OCCUPANCY_REFRESH_MARGIN = 2.0f;

// An area of the ground, x and z.
struct GroundRect {
    float xMin = 0;
    float zMin = 0;
    float width = 0;
    float height = 0;
};

bool IsGardenPlot(const Ref<WgoData>& wgoData);
bool IsApproachPoint(const Ref<GDPointData>& point);
void TryRebuild(const Ref<WgoData>& plot);
// Rebuilds a plot's points when that has not happened since the game started.
void TryRebuildOnViewRespawn(const Ref<WgoData>& plot);
void RebuildApproachPoints(const Ref<WgoData>& plot);
void UnlinkApproachPoints(const Ref<WgoData>& plot);
void RefreshAround(const Ref<WgoData>& origin, const Ref<WgoData>& ignore);
void ApplyOccupancy(const Ref<WorldZoneData>& zone, GroundRect searchRect, const Ref<WgoData>& ignore);
// The nearest usable spot to work the plot from, and the way to face there.
bool TryGetOpenApproach(const Ref<WgoData>& plot, Vector3 from, Vector3& position, Direction& direction);

GroundRect GetWorldOccupancyRect(const Ref<WgoData>& plot);
GroundRect Expand(GroundRect rect, float margin);
// Closed at the low edges, open at the high ones.
bool ContainsXZ(GroundRect rect, Vector3 position);
List<Ref<WgoData>> CollectPlots(const Ref<WorldZoneData>& zone, GroundRect searchRect, const Ref<WgoData>& ignore);
bool IsInsideAnyOtherPlot(Vector3 position, const Ref<WgoData>& owner, const Ref<WgoData>& ignore);
// With a list, only its plots count; without one, the plots of the ignored record's zone.
bool IsInsideAnyPlot(Vector3 position, const Ref<WgoData>& ignore, const List<Ref<WgoData>>* plots);
void ConnectToNearestWalkway(const Ref<GDPointData>& approach, const List<Ref<GDPointData>>& allPoints,
                             const List<Ref<WgoData>>& plots);
void PruneDisabledLinks(const Ref<GDPointData>& point);
bool HasEnabledLink(const Ref<GDPointData>& point);
void UnlinkFromNeighbors(const Ref<GDPointData>& point);

void MarkRebuilt(std::string_view plotId);
void ClearRebuilt(std::string_view plotId);
bool WasRebuiltThisSession(std::string_view plotId);

}  // namespace GardenBedNavigation

}  // namespace hollowmere
