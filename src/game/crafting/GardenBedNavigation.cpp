/*
 * Gives garden plots approach points, made from their dock points, and ties them to the walkway
 * graph so that workers can reach the plots. A rebuild replaces a plot's approach points, marks
 * the plot as rebuilt and then refreshes the ground around it: points covered by plots are
 * switched off, free approaches are linked to the nearest walkway point, and dead links are cut.
 * Links are ids held by both ends, so they are made and cut in pairs. TryGetOpenApproach reads the
 * outcome and falls back to the bare dock points. The walkway points come from the running world's
 * registry, and the rebuilt marks live in a static set.
 */
#include "game/crafting/GardenBedNavigation.h"

#include <algorithm>
#include <limits>

#include "game/definitions/WGODef.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere::GardenBedNavigation {

namespace {

constexpr float DEFAULT_PLOT_WIDTH = 1.2f;
constexpr float DEFAULT_PLOT_HEIGHT = 1.5f;
constexpr float MIN_COLLISION_SIZE = 0.01f;
constexpr int APPROACH_INSTANCE_OFFSET = 536870912;  // keeps approach ids apart from the authored ones

// Created at the first call and kept until the program ends; it is not part of any save.
OrderedSet<std::string>& RebuiltPlots() {
    static OrderedSet<std::string> rebuilt;
    return rebuilt;
}

Ref<GdPointsData> Registry() {
    const Ref<WorldData> world = WgoDataHelpers::RunningWorld();
    return world ? world->gdPointsData : nullptr;
}

// Moves the corner so that the same ground is described with positive sizes: xMin 5 with width -2
// becomes xMin 3 with width 2.
GroundRect Normalized(GroundRect rect) {
    if (rect.width < 0) {
        rect.xMin += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.zMin += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with one
// from 0 to 2 and another from 2 to 4, the test 2 < 2 fails.
bool Overlaps(GroundRect a, GroundRect b) {
    a = Normalized(a);
    b = Normalized(b);
    return a.xMin < b.xMin + b.width && b.xMin < a.xMin + a.width && a.zMin < b.zMin + b.height &&
           b.zMin < a.zMin + a.height;
}

List<Ref<GDPointData>> ApproachPointsOf(const Ref<WgoData>& plot) {
    List<Ref<GDPointData>> points;
    if (!plot->gdPointsData) return points;
    for (const Ref<GDPointData>& point : *plot->gdPointsData) {
        if (IsApproachPoint(point)) points.Add(point);
    }
    return points;
}

// Wrap-around arithmetic: the id must be the same in every run, since saves hold it.
int ApproachInstanceId(const std::string& plotId, int dockIndex) {
    // Unsigned sums wrap where signed ones would overflow with undefined behaviour. A hash of 100
    // and dock index 2 give 102 - 536870912, which reads back as -536870810.
    const auto sum = static_cast<uint32_t>(Strings::StableHash(plotId)) + static_cast<uint32_t>(dockIndex) -
                     static_cast<uint32_t>(APPROACH_INSTANCE_OFFSET);
    return static_cast<int>(sum);
}

bool IsUsableForWorkers(const Ref<DockPointData>& dock) {
    return dock && dock->BakedData() && !dock->BakedData()->DontUseForWorkerPlacement();
}

// The dock index goes into both the name and the instance id, so a rebuild with the docks in the
// same order yields the same ids.
Ref<GDPointData> MakeApproachPoint(const Ref<WgoData>& plot, const Ref<DockPointData>& dock, int index) {
    const std::string plotId = plot->UniqueId().ToString();
    return New<GDPointData>(Format("{0}_approach_{1}", plotId, index), std::string(APPROACH_TAG),
                            ApproachInstanceId(plotId, index), plot->GetDockPointDataWorldPosition(dock),
                            plot->GetDockPointDataDirection(dock), plot->WorldId(), true, true);
}

// Passing null for ignore or owner leaves nothing out, since the record itself is known not to be
// null by then. A plot on its way out of the data no longer covers ground.
bool IsPlotOfZone(const Ref<WgoData>& record, const Ref<WgoData>& ignore, const Ref<WgoData>& owner) {
    return record && record != ignore && record != owner && !record->isRemovingFromData && IsGardenPlot(record);
}

// Stops at the first plot for which the visitor returns true. Ids without a record are passed
// over, and a missing zone or world counts as no plot.
template <class Visit>
bool AnyPlotOfZone(const Ref<WorldZoneData>& zone, const Ref<WgoData>& ignore, const Ref<WgoData>& owner,
                   Visit covers) {
    const Ref<WorldData> world = WgoDataHelpers::RunningWorld();
    if (!zone || !world) return false;
    for (const SGuid& id : zone->wgoDataList.Snapshot()) {
        const Ref<WgoData> record = world->GetWgoData(id);
        if (IsPlotOfZone(record, ignore, owner) && covers(record)) return true;
    }
    return false;
}

}  // namespace

bool IsGardenPlot(const Ref<WgoData>& wgoData) {
    if (!wgoData || wgoData->isTempObject) return false;
    const Ref<WGODef> definition = wgoData->Definition();
    return definition && (definition->wgoGroup == "garden_bed" || definition->wgoGroup == "vineyard_objects");
}

bool IsApproachPoint(const Ref<GDPointData>& point) { return point && point->CustomTag() == APPROACH_TAG; }

// Rebuilding

void TryRebuild(const Ref<WgoData>& plot) {
    if (!IsGardenPlot(plot)) return;
    RebuildApproachPoints(plot);
    // The rebuild clears this mark by way of UnlinkApproachPoints, so marking must come after it.
    // The refresh goes last because it links the points just made.
    MarkRebuilt(plot->UniqueId().ToString());
    RefreshAround(plot, nullptr);
}

void TryRebuildOnViewRespawn(const Ref<WgoData>& plot) {
    // A view that appears again in the same session finds the mark and leaves the points alone,
    // until UnlinkApproachPoints clears it.
    if (IsGardenPlot(plot) && !WasRebuiltThisSession(plot->UniqueId().ToString())) TryRebuild(plot);
}

void RebuildApproachPoints(const Ref<WgoData>& plot) {
    // Must run while the plot still has its old points; afterwards their neighbours could no
    // longer be found through them and would keep the links.
    UnlinkApproachPoints(plot);
    List<Ref<GDPointData>> points;
    if (plot->gdPointsData) {
        for (const Ref<GDPointData>& point : *plot->gdPointsData) {
            // Points without the approach tag are carried over, since the rewrite below replaces
            // the plot's whole list.
            if (!IsApproachPoint(point)) points.Add(point);
        }
    }
    if (const Ref<WgoPartData> part = plot->MainWgoPartData()) {
        const List<Ref<DockPointData>> docks = part->GetDockPoints();
        // A skipped dock point still uses up its index, so the ids stay those of the dock points.
        for (int index = 0; index < docks.Count(); ++index) {
            if (IsUsableForWorkers(docks[index])) points.Add(MakeApproachPoint(plot, docks[index], index));
        }
    }
    plot->RewriteGdPointsData(std::move(points));
}

// Also clears the rebuilt mark, so the next respawn of the plot's view builds the points again.
void UnlinkApproachPoints(const Ref<WgoData>& plot) {
    if (!plot) return;
    ClearRebuilt(plot->UniqueId().ToString());
    for (const Ref<GDPointData>& point : ApproachPointsOf(plot)) UnlinkFromNeighbors(point);
}

// Removes this point's id from its neighbours first, because its own list is what leads to them;
// that list is emptied at the end. Without a registry nothing changes on either side.
void UnlinkFromNeighbors(const Ref<GDPointData>& point) {
    const Ref<GdPointsData> registry = Registry();
    if (!registry || !point || point->NextNodeInstanceIds().IsEmpty()) return;
    for (const int neighbourId : point->NextNodeInstanceIds().Snapshot()) {
        if (const Ref<GDPointData> neighbour = registry->GetGDPointDataByInstanceId(neighbourId)) {
            neighbour->RemoveNextNodeInstanceId(point->InstanceId());
        }
    }
    point->SetNextNodeInstanceIds({});
}

// Occupancy

void RefreshAround(const Ref<WgoData>& origin, const Ref<WgoData>& ignore) {
    const Ref<WorldZoneData> zone = origin ? origin->GetWorldZoneData() : nullptr;
    if (!zone) return;
    // The margin reaches past the plot's own ground, so plots and walkway points close by are
    // judged again too. The plot given as ignore is treated as if it were already gone.
    ApplyOccupancy(zone, Expand(GetWorldOccupancyRect(origin), OCCUPANCY_REFRESH_MARGIN), ignore);
    if (const Ref<GraphHelper> graphs = GraphHelper::Instance()) graphs->QueueRescanGDPointGraph();
}

// Works in three passes: approaches of the nearby plots are switched and linked, walkway points
// inside the rectangle are switched, and then links to disabled points are cut. The cutting has to
// follow the switching, as it goes by the enabled state.
void ApplyOccupancy(const Ref<WorldZoneData>& zone, GroundRect searchRect, const Ref<WgoData>& ignore) {
    const Ref<GdPointsData> registry = Registry();
    if (!registry) return;
    const List<Ref<WgoData>> plots = CollectPlots(zone, searchRect, ignore);
    const List<Ref<GDPointData>> allPoints = registry->Points();
    for (const Ref<WgoData>& plot : plots) {
        for (const Ref<GDPointData>& approach : ApproachPointsOf(plot)) {
            // Links from an earlier refresh go first, so an approach that is now covered stays
            // unlinked and a free one is linked afresh.
            UnlinkFromNeighbors(approach);
            const bool enabled = !IsInsideAnyOtherPlot(approach->Position(), plot, ignore);
            approach->SetEnabledStateSilent(enabled);
            if (enabled) ConnectToNearestWalkway(approach, allPoints, plots);
        }
    }
    for (const Ref<GDPointData>& point : allPoints) {
        // Walkway points outside the rectangle keep their state, because the collected plots are
        // just those that overlap it.
        if (IsApproachPoint(point) || !point->IsWaypoint() || !ContainsXZ(searchRect, point->Position())) continue;
        point->SetEnabledStateSilent(!IsInsideAnyPlot(point->Position(), ignore, &plots));
    }
    // Covers the approaches of the whole registry, not just those of the collected plots: a plot
    // further off may have been linked to a walkway point that was switched off above. An approach
    // without an enabled link is switched off as well.
    for (const Ref<GDPointData>& point : allPoints) {
        if (!IsApproachPoint(point)) continue;
        PruneDisabledLinks(point);
        if (!HasEnabledLink(point)) point->SetEnabledStateSilent(false);
    }
}

List<Ref<WgoData>> CollectPlots(const Ref<WorldZoneData>& zone, GroundRect searchRect, const Ref<WgoData>& ignore) {
    List<Ref<WgoData>> plots;
    const Ref<WorldData> world = WgoDataHelpers::RunningWorld();
    if (!zone || !world) return plots;
    for (const SGuid& id : zone->wgoDataList.Snapshot()) {
        const Ref<WgoData> record = world->GetWgoData(id);
        if (!IsPlotOfZone(record, ignore, nullptr)) continue;
        if (Overlaps(GetWorldOccupancyRect(record), searchRect)) plots.Add(record);
    }
    return plots;
}

// The owner is left out because an approach may lie within its own plot's rectangle. The whole
// zone of the owner is searched, and a null owner gives false.
bool IsInsideAnyOtherPlot(Vector3 position, const Ref<WgoData>& owner, const Ref<WgoData>& ignore) {
    if (!owner) return false;
    return AnyPlotOfZone(owner->GetWorldZoneData(), ignore, owner,
                         [&](const Ref<WgoData>& plot) { return ContainsXZ(GetWorldOccupancyRect(plot), position); });
}

// With a list, the list alone is tested. Without one, the zone is taken from ignore, so null for
// both means that no plot is found.
bool IsInsideAnyPlot(Vector3 position, const Ref<WgoData>& ignore, const List<Ref<WgoData>>* plots) {
    if (plots) {
        return plots->Any([&](const Ref<WgoData>& plot) {
            return plot != ignore && ContainsXZ(GetWorldOccupancyRect(plot), position);
        });
    }
    if (!ignore) return false;
    return AnyPlotOfZone(ignore->GetWorldZoneData(), ignore, nullptr,
                         [&](const Ref<WgoData>& plot) { return ContainsXZ(GetWorldOccupancyRect(plot), position); });
}

void ConnectToNearestWalkway(const Ref<GDPointData>& approach, const List<Ref<GDPointData>>& allPoints,
                             const List<Ref<WgoData>>& plots) {
    Ref<GDPointData> nearest;
    // The limit doubles as the starting best, so a point at exactly that distance is not linked.
    // Of points at equal distance, the first in the list wins.
    float nearestDistance = MAX_WALKWAY_LINK_DISTANCE;
    for (const Ref<GDPointData>& point : allPoints) {
        if (point == approach || IsApproachPoint(point) || !point->IsWaypoint() || !point->Enabled()) continue;
        // The enabled flag alone is not enough: ApplyOccupancy links before it switches the
        // walkway points, so a point under a newly placed plot may still be enabled here.
        if (IsInsideAnyPlot(point->Position(), nullptr, &plots)) continue;
        const float distance = Vector3::Distance(approach->Position(), point->Position());
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    approach->AddNextNodeInstanceId(nearest->InstanceId());
    nearest->AddNextNodeInstanceId(approach->InstanceId());
}

void PruneDisabledLinks(const Ref<GDPointData>& point) {
    const Ref<GdPointsData> registry = Registry();
    if (!registry) return;
    // A snapshot is walked because the loop removes ids from the very list it reads. An id that no
    // longer leads to a point is cut as well.
    for (const int neighbourId : point->NextNodeInstanceIds().Snapshot()) {
        const Ref<GDPointData> neighbour = registry->GetGDPointDataByInstanceId(neighbourId);
        if (neighbour && neighbour->Enabled()) continue;
        point->RemoveNextNodeInstanceId(neighbourId);
        if (neighbour) neighbour->RemoveNextNodeInstanceId(point->InstanceId());
    }
}

// A next point that no longer exists fails the weak reference test and does not count as a link.
bool HasEnabledLink(const Ref<GDPointData>& point) {
    return point->NextPointData().Any([](const Weak<GDPointData>& next) { return next && next->Enabled(); });
}

// Finding a spot

bool TryGetOpenApproach(const Ref<WgoData>& plot, Vector3 from, Vector3& position, Direction& direction) {
    // Both outputs are set at once, so they hold defined values even when the call returns false.
    position = {};
    direction = Direction::Down;
    if (!IsGardenPlot(plot)) return false;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const Ref<GDPointData>& approach : ApproachPointsOf(plot)) {
        if (!approach->Enabled() || !HasEnabledLink(approach)) continue;
        // Squared distances give the same order without a square root: 3 against 4 becomes 9
        // against 16.
        const float distance = (approach->Position() - from).SqrMagnitude();
        if (found && distance >= best) continue;
        best = distance;
        found = true;
        position = approach->Position();
        direction = approach->GetDirection();
    }
    // Dock points are tried only when no approach is both enabled and linked. They are checked
    // against other plots but not against the walkway graph, so a spot found this way need not be
    // connected to it.
    if (found) return true;
    const Ref<WgoPartData> part = plot->MainWgoPartData();
    if (!part) return false;
    for (const Ref<DockPointData>& dock : part->GetDockPoints()) {
        if (!IsUsableForWorkers(dock)) continue;
        const Vector3 at = plot->GetDockPointDataWorldPosition(dock);
        if (IsInsideAnyOtherPlot(at, plot, nullptr)) continue;
        const float distance = (at - from).SqrMagnitude();
        if (found && distance >= best) continue;
        best = distance;
        found = true;
        position = at;
        direction = plot->GetDockPointDataDirection(dock);
    }
    return found;
}

// Rectangles

GroundRect GetWorldOccupancyRect(const Ref<WgoData>& plot) {
    // Takes the first source that gives a size: the part's collision, then the saved bounds, then
    // the default size around the position. A collision that is tiny in either direction counts as
    // absent.
    const Vector3 at = plot->Position();
    if (const Ref<WgoPartData> part = plot->MainWgoPartData()) {
        const Rect collision = part->GetCollisionBoundsRect(at);
        if (collision.width > MIN_COLLISION_SIZE && collision.height > MIN_COLLISION_SIZE) {
            // The rectangle's y and height stand for z and depth on the ground.
            return {collision.x, collision.y, collision.width, collision.height};
        }
    }
    if (plot->HasSerializedBounds()) {
        const Bounds bounds = plot->SerializedBounds().GetBounds();
        // The saved bounds are relative to the plot, so its position is added. With the plot at x
        // 10, a centre of 0.5 and an extent of 1, the rectangle starts at 9.5 and is 2 wide.
        return {bounds.center.x + at.x - bounds.extents.x, bounds.center.z + at.z - bounds.extents.z,
                2 * bounds.extents.x, 2 * bounds.extents.z};
    }
    // Half the size goes to each side: a plot at x 10 and z 20 covers x from 9.4 to 10.6 and z
    // from 19.25 to 20.75.
    return {at.x - DEFAULT_PLOT_WIDTH / 2, at.z - DEFAULT_PLOT_HEIGHT / 2, DEFAULT_PLOT_WIDTH, DEFAULT_PLOT_HEIGHT};
}

// The sizes grow by twice the margin because the corner moves out by one: xMin 5 and width 2 with
// a margin of 1 become 4 and 4.
GroundRect Expand(GroundRect rect, float margin) {
    return {rect.xMin - margin, rect.zMin - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// The lower edges belong to the rectangle and the upper ones do not, so a point on an edge shared
// by two plots is inside one of them. A rectangle with a negative size contains nothing.
bool ContainsXZ(GroundRect rect, Vector3 position) {
    return rect.xMin <= position.x && position.x < rect.xMin + rect.width && rect.zMin <= position.z &&
           position.z < rect.zMin + rect.height;
}

// The set of plots rebuilt since the program started

void MarkRebuilt(std::string_view plotId) {
    // An empty id is never stored, and WasRebuiltThisSession answers false for it.
    if (!plotId.empty()) RebuiltPlots().Add(std::string(plotId));
}

void ClearRebuilt(std::string_view plotId) { RebuiltPlots().Remove(std::string(plotId)); }

bool WasRebuiltThisSession(std::string_view plotId) {
    return !plotId.empty() && RebuiltPlots().Contains(std::string(plotId));
}

}  // namespace hollowmere::GardenBedNavigation
