#pragma once

#include "engine/scene/Behaviour.h"
#include "game/building/BuildCellData.h"

namespace hollowmere {

class ModuleSlotArea;

// A square of cells, the first index along x and the second along z.
template <class Cell>
struct BuildCellGrid {
    int width = 0;
    int depth = 0;
    std::vector<Cell> cells;

    void Resize(int newWidth, int newDepth) {
        width = newWidth;
        depth = newDepth;
        cells.assign(static_cast<size_t>(width) * depth, Cell{});
    }
    bool IsEmpty() const { return cells.empty(); }
    bool SameSizeAs(int otherWidth, int otherDepth) const { return width == otherWidth && depth == otherDepth; }
    Cell& At(int x, int z) { return cells[static_cast<size_t>(x) * depth + z]; }
    const Cell& At(int x, int z) const { return cells[static_cast<size_t>(x) * depth + z]; }
};

// The classified cells of the zone in which the player builds: 200 by 200 around the zone's build origin while build
// mode is on, none after it. Beside them it keeps the cells under the pointer's selection and its buff use.
class BuildGridData : public Behaviour {
public:
    static constexpr int HALF_RANGE_SCAN_GRIDS_COUNT = 100;
    static constexpr int GRID_SIDE = HALF_RANGE_SCAN_GRIDS_COUNT * 2;

    void FormGridData(Vector3 buildPos, const std::string& worldZoneId, Rect worldZoneRect,
                      const Ref<BuildingDef>& buildingDef, bool useExtensions, bool movableSelection);
    void UpdateData();
    void EraseData();
    void UpdateModuleSlotAreas();
    // A missing list clears the derived grid.
    void FormSelectionGridData(const List<Rect>* rects);
    void FormBuffUsageGridData(const List<Rect>* rects);
    void FormSelectionGridData(Rect rect);
    void FormBuffUsageGridData(Rect rect);
    void ClearSelectionGridData();
    void ClearBuffUsageGridData();
    void EnsureSelectionGridData();
    void EnsureBuffUsageGridData();

    const BuildCellGrid<BuildCellData>& GridData() const { return gridData; }
    const BuildCellGrid<BuildCellSelectionData>& SelectionGridData() const { return selectionGridData; }
    const BuildCellGrid<BuildCellBuffUsageData>& BuffUsageGridData() const { return buffUsageGridData; }
    BuildCellData::BuildMode BuildMode() const { return buildMode; }
    bool DrawExtensions() const { return drawExtensions; }

private:
    REFLECTED(BuildGridData);

    Bounds ClassifiedCentres() const;

    BuildCellGrid<BuildCellData> gridData;
    BuildCellGrid<BuildCellSelectionData> selectionGridData;
    BuildCellGrid<BuildCellBuffUsageData> buffUsageGridData;
    BuildCellData::BuildMode buildMode = BuildCellData::BuildMode::Place;
    Ref<BuildingDef> currentBuildingDef;
    bool drawExtensions = false;
    OrderedSet<Weak<ModuleSlotArea>> busySlotAreas;
    OrderedSet<Weak<ModuleSlotArea>> freeSlotAreas;
};

}  // namespace hollowmere
