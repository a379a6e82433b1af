/*
 * Lays benchmark belts in columns: `Lay` turns a cell count into lines, and `LayLine` walks one
 * line southwards from its source chest, carrying the last piece laid in `previous`.
 * `EndInSplitter` and `EndInWorkbench` take that piece as their feeder and return the one to go on
 * from, so the two endings can be chained before the closing chest. Pieces come from `Place`,
 * which also registers them; connecting them is a separate step.
 */
#include "ConveyorLines.h"

#include <algorithm>

#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/GameSceneData.h"

namespace hollowmere {
namespace {

constexpr int LINES_PER_SPLITTER = 2;
constexpr int LINES_PER_WORKBENCH = 5;
constexpr float COLUMN_SPACING = 0.64f;
constexpr float ROW_SPACING = 0.6f;
// The branches lie well south of the lines' ends, the workbench's outlet furthest.
constexpr int SIDE_BRANCH_ROW = ConveyorLines::CELLS_PER_LINE + 100;
constexpr int WORKBENCH_OUTLET_ROW = ConveyorLines::CELLS_PER_LINE + 200;

// The connection is made from the parent's side, and both pieces are given, so the rows between
// them don't matter.
void Link(const Ref<ConveyorWgoData>& parent, const Ref<ConveyorWgoData>& child) {
    parent->GetConveyorComponent()->Connect(child, ConveyorConnectionType::Out, Direction::Down);
}

}  // namespace

ConveyorLines::ConveyorLines(Ref<GameSceneData> scene, Ref<ConveyorSystemData> data, Pieces pieces, Vector3 origin,
                             Views views)
    : scene(std::move(scene)), data(std::move(data)), pieces(std::move(pieces)), origin(origin), views(views) {}

// The division drops the remainder: 120 cells give 2 lines, thus 100 cells. Columns start at 0 on
// each call, so a second call lays over the same places.
void ConveyorLines::Lay(int cellCount) {
    const int lines = std::max(1, cellCount / CELLS_PER_LINE);
    for (int line = 0; line < lines; ++line) LayLine(line);
}

// Rows run towards negative z, hence the corner at `origin.z - depth`. For 5,000 cells this is 100
// lines, 64 wide and 150 deep; the depth reaches the outlet row even when no line has a workbench.
Rect ConveyorLines::Area(int cellCount) const {
    const int lines = std::max(1, cellCount / CELLS_PER_LINE);
    const float width = static_cast<float>(lines) * COLUMN_SPACING;
    const float depth = static_cast<float>(WORKBENCH_OUTLET_ROW) * ROW_SPACING;
    return Rect(origin.x, origin.z - depth, width, depth);
}

Ref<ConveyorWgoData> ConveyorLines::Place(const std::string& id, int column, int row) {
    const Vector3 place =
        origin + Vector3{static_cast<float>(column) * COLUMN_SPACING, 0, static_cast<float>(row) * -ROW_SPACING};
    const bool isShownWhenInSight = views == Views::WhenInSight;
    const Ref<ConveyorWgoData> element = As<ConveyorWgoData>(scene->AddWgoData(id, place, {}, isShownWhenInSight));
    // Registered in one go, as a preset does, rather than one rebuild of the caches for every piece.
    data->conveyorComponents.Add(element->GetConveyorComponent());
    return element;
}

void ConveyorLines::LayLine(int column) {
    const Ref<ConveyorWgoData> source = Place(pieces.chest, column, 0);
    if (pieces.waresInEachSource > 0)
        source->GetInventory()->AddItemToInventory(New<Item>(pieces.ware, pieces.waresInEachSource));
    sources.push_back(source);
    Ref<ConveyorWgoData> previous = source;
    for (int row = 1; row <= CELLS_PER_LINE; ++row) {
        const Ref<ConveyorWgoData> cell = Place(pieces.cell, column, row);
        // Rows 1, 5, 6, 10, 11 and so on: 20 of the 50.
        if (row % 5 < 2) cell->GetInventory()->AddItemToInventory(New<Item>(pieces.ware, 1));
        Link(previous, cell);
        previous = cell;
    }
    // Columns count from 0, so splitters fall on 1, 3, 5 and workbenches on 4, 9, 14. Column 9
    // gets both, and there the splitter's straight cell feeds the workbench.
    if (column % LINES_PER_SPLITTER == LINES_PER_SPLITTER - 1) previous = EndInSplitter(column, previous);
    if (column % LINES_PER_WORKBENCH == LINES_PER_WORKBENCH - 1) previous = EndInWorkbench(column, previous);
    Link(previous, Place(pieces.chest, column, CELLS_PER_LINE + 4));
}

Ref<ConveyorWgoData> ConveyorLines::EndInSplitter(int column, const Ref<ConveyorWgoData>& feeder) {
    const Ref<ConveyorWgoData> splitter = Place(pieces.splitter, column, CELLS_PER_LINE + 1);
    Link(feeder, splitter);
    const Ref<ConveyorWgoData> side = Place(pieces.cell, column, SIDE_BRANCH_ROW);
    Link(splitter, side);
    Link(side, Place(pieces.chest, column, SIDE_BRANCH_ROW + 1));
    const Ref<ConveyorWgoData> straight = Place(pieces.cell, column, CELLS_PER_LINE + 2);
    Link(splitter, straight);
    return straight;
}

// The workbench makes both connections itself, the feeder as its input and the far cell as its
// output.
Ref<ConveyorWgoData> ConveyorLines::EndInWorkbench(int column, const Ref<ConveyorWgoData>& feeder) {
    const Ref<ConveyorWgoData> bench = Place(pieces.workbench, column, CELLS_PER_LINE + 3);
    bench->GetConveyorComponent()->Connect(feeder, ConveyorConnectionType::In, Direction::Up);
    const Ref<ConveyorWgoData> out = Place(pieces.cell, column, WORKBENCH_OUTLET_ROW);
    bench->GetConveyorComponent()->Connect(out, ConveyorConnectionType::Out, Direction::Down);
    return out;
}

}  // namespace hollowmere
