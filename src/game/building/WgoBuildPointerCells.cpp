/*
 * Turns the preview's area colliders into a grid of selection cells. SetupSelectionCells runs its
 * steps in a fixed order: it measures the colliders with the preview at its local origin, shifts
 * the preview onto the build grid, then queries physics slot by slot and copies a template for
 * what it finds. cellsGrid and cellsGridMask share the same column and row indices.
 * ApplySelectionCellsVisuals reads both to pick border shapes, so it has to run after the cells
 * are made.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildData.h"
#include "game/building/BuildSelectionCell.h"
#include "game/building/WgoBuildPointer.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/VisualConsts.h"
#include "game/world/objects/Wgo.h"

// The cells under the preview's footprint and the shapes that outline them.

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;
using Variation = BuildSelectionCellVariation;
namespace Layers = MireConsts::Layers;

// Placing the building with this id leaves DROP_MASK out of overlapMask.
constexpr std::string_view DROP_IGNORING_BUILDING = "zezovivez_module_p";
constexpr int CELL_SCAN_BUFFER = 20;
// The order of these values matters: a cell joins a neighbour whose value is not above its own,
// see ApplySelectionCellsVisuals.
constexpr uint8_t EMPTY_SLOT = 0;
constexpr uint8_t NORMAL_SLOT = 1;
constexpr uint8_t BUFF_SLOT = 2;

// The flag keeps the default box out of the union, since the first collider's bounds replace it
// instead of being merged with it.
void Merge(Bounds& box, bool& started, const Bounds& other) {
    if (started) {
        box.Encapsulate(other);
    } else {
        box = other;
        started = true;
    }
}

// The joins of one grid slot with its eight neighbours.
struct Joins {
    bool left = false, right = false, down = false, up = false;
    bool upLeft = false, upRight = false, downLeft = false, downRight = false;
};

// The first match wins, so the order is part of the result. Inside corners come first: both sides
// are joined but the diagonal between them is not. Narrow shapes fall to the earliest test that
// fits: a lone cell becomes CornerTopLeft, and the middle of a single row becomes EdgeTop.
Variation ChooseVariation(const Joins& j) {
    if (j.up && j.left && !j.upLeft) return Variation::CornerInsideTopLeft;
    if (j.up && j.right && !j.upRight) return Variation::CornerInsideTopRight;
    if (j.down && j.left && !j.downLeft) return Variation::CornerInsideBottomLeft;
    if (j.down && j.right && !j.downRight) return Variation::CornerInsideBottomRight;
    if (!j.left && !j.up) return Variation::CornerTopLeft;
    if (!j.right && !j.up) return Variation::CornerTopRight;
    if (!j.left && !j.down) return Variation::CornerBottomLeft;
    if (j.left && j.right && !j.up) return Variation::EdgeTop;
    if (j.left && j.right && j.up && j.down) return Variation::Central;
    if (j.left && j.right && j.up) return Variation::EdgeBottom;
    if (!j.right && !j.down) return Variation::CornerBottomRight;
    // Here up and down are both joined and at least one side is open. If left is joined, the open
    // side is the right. A column one cell wide, open on both sides, ends as EdgeLeft.
    if (j.left) return Variation::EdgeRight;
    return Variation::EdgeLeft;
}

}  // namespace

void WgoBuildPointer::SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates,
                                          const Ref<Transform>& parent) {
    const bool ignoresDrops = buildData && buildData->definition && buildData->definition->id == DROP_IGNORING_BUILDING;
    overlapMask = Layers::OBSTACLES_MASK | Layers::WORLD_ZONE_MASK | Layers::BUILD_AREA_MASK | Layers::FIGHTER_MASK;
    if (!ignoresDrops) overlapMask |= Layers::DROP_MASK;

    const Ref<Wgo> preview = target;
    if (!preview) return;
    // Bounds are measured without the offset of an earlier setup, and the sync lets physics see
    // the move before they are read.
    preview->GetTransform()->SetLocalPosition({});
    Physics::SyncTransforms();

    Bounds footprint;
    List<Ref<Collider>> forceShown;
    ScanFootprint(forceShown, footprint);
    Bounds grid = footprint;
    for (const Ref<Collider>& collider : forceShown) {
        // The footprint has already been copied, so growing the grid here leaves it as it was.
        if (buildColliders.Contains(collider)) continue;
        buildColliders.Add(collider);
        grid.Encapsulate(collider->GetBounds());
    }
    forceShownColliders = forceShown;

    // The footprint's lowest corner decides the shift, not the wider grid. If that corner lies at
    // x 1.05 and is rounded to 1.0, offset.x is -0.05.
    const Vector3 corner = footprint.Min();
    const Vector3 rounded = VisualConsts::GetRoundedPosXZ(corner, BuildConsts::BUILD_GRID_SIZE);
    offset = {rounded.x - corner.x, 0, rounded.z - corner.z};
    preview->GetTransform()->SetLocalPosition(offset);
    // MakeCells finds the preview's colliders through physics queries, so a real shift has to be
    // synced before it runs.
    if (offset.Magnitude() > 0.00001f) Physics::SyncTransforms();

    const Vector3 origin = GetTransform()->Position();
    Bounds localFootprint = footprint;
    // The bounds were taken in world space before the shift. Adding offset and subtracting the
    // pointer's position makes them local: centre 10.2, offset -0.05 and origin 10 give 0.15.
    localFootprint.center = localFootprint.center + offset - origin;
    roundedBounds = VisualConsts::GetGreaterRoundedBoundsXZ(localFootprint, BuildConsts::BUILD_GRID_SIZE);
    Bounds localGrid = grid;
    localGrid.center = localGrid.center + offset - origin;
    localGrid = VisualConsts::GetGreaterRoundedBoundsXZ(localGrid, BuildConsts::BUILD_GRID_SIZE);
    MakeCells(templates, parent, localGrid, forceShown);

    for (const Ref<ModuleSlotArea>& slot :
         preview->GetSceneObject()->GetComponentsInChildren<ModuleSlotArea>(Inactive::Include))
        moduleSlotAreas.Add(slot);
    // Must come before the tint call below, which uses the parsed colour.
    Color::TryParse(unDestroyableSelectionTintColorHex, unDestroyableSelectionTintColor);
    UpdateUnbuffableObjectsTint();
    DoBuffDrawingLogic();
}

void WgoBuildPointer::ScanFootprint(List<Ref<Collider>>& forceShown, Bounds& footprint) {
    const Ref<Wgo> preview = target;
    const bool fullCoverSoft = buildingDef && buildingDef->chooseCustomBuildAreaType == AreaType::FullCoverSoft;
    bool started = false;
    for (const Ref<Collider>& collider : preview->GetSceneObject()->GetComponentsInChildren<Collider>()) {
        const int layer = collider->Layer();
        if (layer != Layers::BUFF_AREA && layer != Layers::BUILD_AREA) continue;
        if (collider->GetComponent<PlacementBlockingArea>()) continue;
        if (const Ref<BuildArea> area = collider->GetComponent<BuildArea>()) {
            // Set aside before the footprint merge: such an area gets cells but must not move the
            // corner that snaps to the grid. This test also comes before the FullCoverSoft one, so
            // a force-shown buff area is kept there too.
            if (area->foprceShowAsBuffAreaForPointerPlacement && !IncludeForceShownAreaInPlacement(area)) {
                forceShown.Add(collider);
                continue;
            }
            // The ignore flag counts only for areas that are not force-shown; a force-shown area
            // accepted into the placement joins the footprint even with the flag set.
            if (!area->foprceShowAsBuffAreaForPointerPlacement && area->ignoreForPointerPlacement) continue;
        }
        if (layer == Layers::BUFF_AREA && fullCoverSoft) continue;
        buildColliders.Add(collider);
        Merge(footprint, started, collider->GetBounds());
    }
}

void WgoBuildPointer::MakeCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent,
                                const Bounds& grid, const List<Ref<Collider>>& forceShown) {
    const Vector2 cell = BuildConsts::CELL_SIZE;
    // Rounded up so that a partly covered strip still gets a column. A width of 1 gives 100 / 32 =
    // 3.125, so 4 columns; a depth of 1 gives 100 / 30 = 3.33, so 4 rows.
    const int columns = Math::CeilToInt(grid.Size().x * 100 / 32);
    const int rows = Math::CeilToInt(grid.Size().z * 100 / 30);
    cellsGrid.Clear();
    cellsGridMask.Clear();
    for (int j = 0; j < columns; ++j) {
        cellsGrid.Add(List<Weak<BuildSelectionCell>>(rows, Weak<BuildSelectionCell>()));
        cellsGridMask.Add(List<uint8_t>(rows, EMPTY_SLOT));
    }
    // The position in the list is the contract: the normal template first, the buff template
    // second.
    const Ref<BuildSelectionCell> normalTemplate = templates.Count() > 0 ? templates[0] : nullptr;
    const Ref<BuildSelectionCell> buffTemplate = templates.Count() > 1 ? templates[1] : nullptr;
    const QueryFilter filter(Layers::BUFF_AREA_MASK | Layers::BUILD_AREA_MASK, Triggers::Collide, CELL_SCAN_BUFFER);
    const Vector3 gridMin = grid.Min();

    for (int j = 0; j < columns; ++j) {
        for (int k = 0; k < rows; ++k) {
            // Slot centres start half a cell inside the lowest corner. The y of the cell size runs
            // along world z.
            const Vector3 local(gridMin.x + cell.x / 2 + cell.x * static_cast<float>(j), CELL_Y_LOCAL_OFFSET,
                                gridMin.z + cell.y / 2 + cell.y * static_cast<float>(k));
            const Vector3 world = parent->Position() + local;
            for (const Ref<Collider>& hit :
                 Physics::OverlapBox(world, BuildConsts::CASTING_BOX_HALF_EXTENTS, {}, filter)) {
                // Areas of objects already standing here are hit as well, and they must not lay
                // cells for the preview.
                if (!buildColliders.Contains(hit)) continue;
                const bool isBuff = hit->Layer() == Layers::BUFF_AREA || forceShown.Contains(hit);
                const Ref<BuildSelectionCell> source = isBuff ? buffTemplate : normalTemplate;
                if (!source) {
                    Log::Error("A build selection cell template is missing");
                    continue;
                }
                // One copy is made per hit, so a slot under two areas gets two. The copies join
                // cells and buffCells before PlaceCellCopy picks the one to show, so those lists
                // also hold switched-off copies.
                const Ref<BuildSelectionCell> copy = Instantiate(source, parent);
                copy->GetSceneObject()->SetActive(true);
                copy->GetTransform()->SetLocalPosition(local);
                cells.Add(copy);
                if (isBuff) buffCells.Add(As<BuffCell>(copy));
                PlaceCellCopy(copy, j, k, isBuff);
            }
        }
    }
    // The cast gives null for a copy that is not a BuffCell.
    buffCells.RemoveAll([](const Ref<BuffCell>& each) { return !each; });
}

// Keeps one shown cell per slot, with normal winning over buff whatever the order of the hits. If
// buff comes first, the mask goes from 0 to 2, then a normal copy switches the buff one off and
// sets 1. A later buff copy finds the slot filled and is switched off itself.
void WgoBuildPointer::PlaceCellCopy(const Ref<BuildSelectionCell>& copy, int column, int row, bool isBuff) {
    uint8_t& mask = cellsGridMask[column][row];
    const bool taken = isBuff ? mask != EMPTY_SLOT : mask == NORMAL_SLOT;
    if (taken) {
        copy->GetSceneObject()->SetActive(false);
        return;
    }
    if (const Ref<BuildSelectionCell> previous = cellsGrid[column][row]) previous->GetSceneObject()->SetActive(false);
    cellsGrid[column][row] = copy;
    mask = isBuff ? BUFF_SLOT : NORMAL_SLOT;
}

void WgoBuildPointer::ApplySelectionCellsVisuals() {
    const int columns = cellsGridMask.Count();
    for (int i = 0; i < columns; ++i) {
        const int rows = cellsGridMask[i].Count();
        for (int j = 0; j < rows; ++j) {
            const uint8_t mask = cellsGridMask[i][j];
            const Ref<BuildSelectionCell> cell = cellsGrid[i][j];
            if (mask == EMPTY_SLOT || !cell) continue;
            const auto joins = [&](int x, int z) {
                if (x < 0 || z < 0 || x >= columns || z >= rows) return false;
                const uint8_t other = cellsGridMask[x][z];
                // A normal cell joins only normal ones, so its outline closes against buff cells.
                // A buff cell joins both kinds, so it shows no border where it meets the
                // footprint. Slots outside the grid count as empty.
                return other >= 1 && other <= mask;
            };
            Joins j8;
            j8.left = joins(i - 1, j);
            j8.right = joins(i + 1, j);
            j8.down = joins(i, j - 1);
            j8.up = joins(i, j + 1);
            j8.upLeft = joins(i - 1, j + 1);
            j8.upRight = joins(i + 1, j + 1);
            j8.downLeft = joins(i - 1, j - 1);
            j8.downRight = joins(i + 1, j - 1);
            cell->SetVariation(ChooseVariation(j8));
        }
    }
}

Vector3 WgoBuildPointer::GetCellsCenterLocal() const {
    const Ref<Wgo> preview = target;
    const Ref<CustomVisualCenterBuildPointer> marker =
        preview ? preview->GetSceneObject()->GetComponentInChildren<CustomVisualCenterBuildPointer>(Inactive::Include)
                : nullptr;
    // A marker in the preview, even an inactive one, overrides the centre the base class computes.
    if (!marker) return BuildPointerObject::GetCellsCenterLocal();
    return GetTransform()->InverseTransformPoint(marker->GetTransform()->Position()).WithY(0);
}

}  // namespace hollowmere
