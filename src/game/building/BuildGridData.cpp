/*
 * Classifies the square of cells around a build position and keeps the result, along with two
 * grids of the same size that mark selected cells and cells using a buff. FormGridData comes
 * first, as it stores the definition and sets the sizes that the rest works from; UpdateData then
 * refreshes the cells in place without moving the grid. Both end by sorting the module slots under
 * the cells into free and busy. The mark grids take their cell centres from the main grid, so they
 * are formed after it.
 */
#include "game/building/BuildGridData.h"

#include <optional>

#include "engine/reflect/Reflect.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildCellProbeCache.h"
#include "game/building/BuildConsts.h"

namespace hollowmere {
namespace {

constexpr int HALF = BuildGridData::HALF_RANGE_SCAN_GRIDS_COUNT;

// The upper edges are left out so that a point on a shared border belongs to one rectangle only:
// with 0 to 2 beside 2 to 4, x = 2 falls in the second.
bool ContainsHalfOpen(Rect rect, Vector3 point) {
    return point.x >= rect.XMin() && point.x < rect.XMax() && point.z >= rect.YMin() && point.z < rect.YMax();
}

bool InAnyRect(const List<Rect>& rects, Vector3 point) {
    return rects.Any([&](const Rect& rect) { return ContainsHalfOpen(rect, point); });
}

// Fills a derived grid from the cells: the given state where a cell's centre lies in a rectangle, else 0.
template <class Derived>
void FormDerived(const BuildCellGrid<BuildCellData>& cells, BuildCellGrid<Derived>& derived, const List<Rect>* rects,
                 int32_t markedState) {
    // With no cells the derived grid is emptied too, which keeps the sizes equal.
    if (cells.IsEmpty()) {
        derived = {};
        return;
    }
    if (!derived.SameSizeAs(cells.width, cells.depth)) derived.Resize(cells.width, cells.depth);
    for (int x = 0; x < cells.width; ++x) {
        for (int z = 0; z < cells.depth; ++z) {
            const Vector3 centre = cells.At(x, z).Coords();
            const bool marked = rects && InAnyRect(*rects, centre);
            derived.At(x, z) = {marked ? markedState : 0, centre};
        }
    }
}

template <class Derived>
void EnsureDerived(const BuildCellGrid<BuildCellData>& cells, BuildCellGrid<Derived>& derived) {
    // A grid that already has the right size is left alone, so its marks survive.
    if (derived.IsEmpty() || !derived.SameSizeAs(cells.width, cells.depth)) FormDerived(cells, derived, nullptr, 0);
}

// Where the centres of the cells that lie in the zone can be.
Bounds CentresInZone(Vector3 buildPos, Rect worldZoneRect) {
    const Vector2 reach = BuildConsts::CELL_SIZE * static_cast<float>(HALF);
    const float xMin = std::max(buildPos.x - reach.x, worldZoneRect.XMin());
    // The outer max keeps the box from turning inside out when the zone is out of reach. With
    // reach up to x = 10 and a zone from 20 to 30, both ends become 20.
    const float xMax = std::max(std::min(buildPos.x + reach.x, worldZoneRect.XMax()), xMin);
    const float zMin = std::max(buildPos.z - reach.y, worldZoneRect.YMin());
    const float zMax = std::max(std::min(buildPos.z + reach.y, worldZoneRect.YMax()), zMin);
    return Bounds::FromMinMax({xMin, buildPos.y, zMin}, {xMax, buildPos.y, zMax});
}

}  // namespace

REFLECT(BuildGridData, Behaviour) {}

void BuildGridData::FormGridData(Vector3 buildPos, const std::string& worldZoneId, Rect worldZoneRect,
                                 const Ref<BuildingDef>& buildingDef, bool useExtensions, bool movableSelection) {
    currentBuildingDef = buildingDef;
    gridData.Resize(GRID_SIDE, GRID_SIDE);
    selectionGridData.Resize(GRID_SIDE, GRID_SIDE);
    buffUsageGridData.Resize(GRID_SIDE, GRID_SIDE);
    drawExtensions = useExtensions;

    // These bounds take in every centre that the loop classifies, as they apply the same reach and
    // zone limits.
    const BuildCellProbeCache probes(CentresInZone(buildPos, worldZoneRect));
    const Vector2 cell = BuildConsts::CELL_SIZE;
    for (int i = -HALF; i < HALF; ++i) {
        for (int k = -HALF; k < HALF; ++k) {
            // The half cell puts buildPos on the corner between the four middle cells. With cells
            // 1 wide, i = 0 has its centre at buildPos.x + 0.5 and is stored at index HALF, while
            // i = -HALF goes to index 0.
            const Vector3 centre(buildPos.x + cell.x * static_cast<float>(i) + cell.x / 2, buildPos.y,
                                 buildPos.z + cell.y * static_cast<float>(k) + cell.y / 2);
            const bool inZone = centre.x >= worldZoneRect.XMin() && centre.x < worldZoneRect.XMax() &&
                                centre.z >= worldZoneRect.YMin() && centre.z < worldZoneRect.YMax();
            if (!inZone) continue;
            gridData.At(i + HALF, k + HALF) =
                BuildCellData::GetData(centre, worldZoneId, buildingDef, movableSelection);
        }
    }

    using Mode = BuildCellData::BuildMode;
    const bool removes = !buildingDef || buildingDef->buildingMode == BuildingDef::BuildingMode::Remove;
    // Selecting something to move takes precedence over the definition. Otherwise a missing
    // definition counts as removing.
    buildMode = movableSelection ? Mode::Move : removes ? Mode::Remove : Mode::Place;
    UpdateModuleSlotAreas();
}

void BuildGridData::UpdateData() {
    const BuildCellProbeCache probes(ClassifiedCentres());
    for (BuildCellData& cell : gridData.cells) {
        // State 0 marks a cell that has not been classified, such as one outside the zone, so
        // there is nothing to refresh.
        if (cell.State() != 0) cell.UpdateData();
    }
    UpdateModuleSlotAreas();
}

Bounds BuildGridData::ClassifiedCentres() const {
    std::optional<Bounds> centres;
    for (const BuildCellData& cell : gridData.cells) {
        if (cell.State() == 0) continue;
        if (centres) {
            centres->Encapsulate(cell.Coords());
        } else {
            // The box starts at the first classified centre, so no other point can stretch it.
            centres = Bounds(cell.Coords(), Vector3::ZERO);
        }
    }
    return centres.value_or(Bounds());
}

void BuildGridData::EraseData() {
    gridData = {};
    selectionGridData = {};
    buffUsageGridData = {};
    busySlotAreas.Clear();
    freeSlotAreas.Clear();
}

void BuildGridData::UpdateModuleSlotAreas() {
    busySlotAreas.Clear();
    freeSlotAreas.Clear();
    if (gridData.IsEmpty()) return;

    OrderedMap<Weak<ModuleSlotArea>, bool> busyBySlot;
    for (const BuildCellData& cell : gridData.cells) {
        const Ref<ModuleSlotArea> slot = cell.SlotArea();
        if (!slot) continue;
        bool& busy = busyBySlot.GetOrAdd(slot);
        // One busy cell makes the whole slot busy, however many free cells it has.
        busy = busy || cell.Has(CellState::Busy);
    }
    const std::string wantedId = currentBuildingDef ? currentBuildingDef->customBuildAreaId : std::string();
    for (const auto& [weakSlot, busy] : busyBySlot) {
        const Ref<ModuleSlotArea> slot = weakSlot;
        if (!slot) continue;
        const Ref<BuildArea> area = slot->GetBuildArea();
        // When the definition names an area id and the slot has an area, the ids must match and
        // the slot must not be busy. In all other cases, being unoccupied is enough. A free slot
        // of area "a" is thus unavailable to a definition that wants "b", but available to one
        // that names no id.
        const bool available = area && !wantedId.empty() ? area->Id() == wantedId && !busy : !busy;
        (available ? freeSlotAreas : busySlotAreas).Add(slot);
        slot->ApplyVisibility(available);
    }
}

// Null marks nothing and sets all states to 0. The marked states, 1 here and 2 for buff usage, are
// the bits that BuildGrid3D::UpdateSelection tests.
void BuildGridData::FormSelectionGridData(const List<Rect>* rects) {
    FormDerived(gridData, selectionGridData, rects, 1);
}

void BuildGridData::FormBuffUsageGridData(const List<Rect>* rects) {
    FormDerived(gridData, buffUsageGridData, rects, 2);
}

void BuildGridData::FormSelectionGridData(Rect rect) {
    const List<Rect> rects{rect};
    FormSelectionGridData(&rects);
}

void BuildGridData::FormBuffUsageGridData(Rect rect) {
    const List<Rect> rects{rect};
    FormBuffUsageGridData(&rects);
}

void BuildGridData::ClearSelectionGridData() { FormSelectionGridData(nullptr); }

void BuildGridData::ClearBuffUsageGridData() { FormBuffUsageGridData(nullptr); }

void BuildGridData::EnsureSelectionGridData() { EnsureDerived(gridData, selectionGridData); }

void BuildGridData::EnsureBuffUsageGridData() { EnsureDerived(gridData, buffUsageGridData); }

}  // namespace hollowmere
