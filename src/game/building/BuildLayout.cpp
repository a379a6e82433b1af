/*
 * Keeps two weakly held partners in step, the grid data that classifies cells and the drawer that
 * shows them. Cells are formed before the drawer is asked for anything, and a missing partner just
 * drops its share of the work. Enabling and a full update redraw the whole grid through Draw,
 * while a selection update passes only the derived grids on.
 */
#include "game/building/BuildLayout.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildGrid3D.h"
#include "game/building/BuildGridData.h"

namespace hollowmere {

REFLECT(BuildLayout, Behaviour) {
    FIELD(buildGridData);
    FIELD(buildGrid3D);
}

void BuildLayout::EnableBuildingMode(Vector3 position, std::string zoneId, Rect worldZoneRect,
                                     const Ref<BuildingDef>& buildingDef, bool useExtensions,
                                     List<BuildElevationArea> elevationAreas, bool movableSelection) {
    GetTransform()->SetPosition(position + Vector3(0, Y_OFFSET, 0));
    // The parameter is empty after this move, so the grid below is given the member instead.
    worldZoneId = std::move(zoneId);
    const Ref<BuildGridData> grid = buildGridData;
    if (grid) grid->FormGridData(position, worldZoneId, worldZoneRect, buildingDef, useExtensions, movableSelection);
    if (const Ref<BuildGrid3D> drawer = buildGrid3D) drawer->SetElevationAreas(std::move(elevationAreas));
    Draw();
    // Shown only after forming and drawing, so the layout does not appear with an earlier grid.
    GetSceneObject()->SetActive(true);
}

void BuildLayout::UpdateBuildingMode() {
    if (const Ref<BuildGridData> grid = buildGridData) grid->UpdateData();
    Draw();
}

void BuildLayout::UpdateSelection(const List<Rect>& selectionRects) {
    const Ref<BuildGridData> grid = buildGridData;
    // There are no cells before enabling or after EraseData, and then a selection has nothing to
    // mark.
    if (!grid || grid->GridData().IsEmpty()) return;
    grid->FormSelectionGridData(&selectionRects);
    if (const Ref<BuildGrid3D> drawer = buildGrid3D) drawer->UpdateSelection(&grid->SelectionGridData(), nullptr);
}

void BuildLayout::UpdateSelection(const List<Rect>& selectionRects, const List<Rect>& buffUsageRects) {
    const Ref<BuildGridData> grid = buildGridData;
    if (!grid || grid->GridData().IsEmpty()) return;
    grid->FormSelectionGridData(&selectionRects);
    grid->FormBuffUsageGridData(&buffUsageRects);
    if (const Ref<BuildGrid3D> drawer = buildGrid3D)
        drawer->UpdateSelection(&grid->SelectionGridData(), &grid->BuffUsageGridData());
}

void BuildLayout::DisableBuildingMode() {
    // Hiding comes first, so the clearing that follows is not seen.
    GetSceneObject()->SetActive(false);
    if (const Ref<BuildGrid3D> drawer = buildGrid3D) drawer->Clear();
    if (const Ref<BuildGridData> grid = buildGridData) grid->EraseData();
}

void BuildLayout::Draw() {
    const Ref<BuildGridData> grid = buildGridData;
    const Ref<BuildGrid3D> drawer = buildGrid3D;
    if (!grid || !drawer) return;
    drawer->Draw(grid->GridData(), grid->SelectionGridData(), grid->BuffUsageGridData(), grid->BuildMode(),
                 grid->DrawExtensions());
}

}  // namespace hollowmere
