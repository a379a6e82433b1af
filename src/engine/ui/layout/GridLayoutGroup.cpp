/*
 * Measures and fills a grid of equal cells across the two layout passes. The horizontal pass
 * reports widths and sizes the children; the vertical pass works out the rows from the width the
 * grid has by then, and places every child on both axes. `CellsAlong` decides how many cells a
 * line holds, and both the reported height and the placing rest on it.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

constexpr float FIT_TOLERANCE = 0.001f;

// Division rounded up: 7 cells at 3 per line give 6 / 3 + 1 = 3. Written this way it also holds
// for `MAX_INT` cells per line, where adding first would overflow.
int LinesFor(int cells, int cellsPerLine) { return cells == 0 ? 0 : (cells - 1) / cellsPerLine + 1; }

}  // namespace

REFLECT_ENUM(GridCorner);
REFLECT_ENUM(GridConstraint);

REFLECT(GridLayoutGroup, LayoutGroup) {
    FIELD(cellSize);
    FIELD(spacing);
    FIELD(startCorner);
    FIELD(startAxis);
    FIELD(constraint);
    FIELD(constraintCount);
}

// A flexible grid can do with one column, and would like to be square.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const bool isFlexible = constraint == GridConstraint::Flexible;
    const int minColumns = isFlexible ? 1 : CellsAlong(Axis::Horizontal);
    // Seven children have a root of about 2.65, so the preferred width is that of 3 columns.
    const int columns = isFlexible ? Math::Max(1, Math::CeilToInt(std::sqrt(ChildCount()))) : minColumns;
    const float margin = Padding().Total(Axis::Horizontal);
    TotalSizes(Axis::Horizontal) = {margin + LengthOf(minColumns, Axis::Horizontal),
                                    margin + LengthOf(columns, Axis::Horizontal), -1};
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int rows = constraint == GridConstraint::FixedRowCount ? ConstraintCount()
                                                                 : LinesFor(ChildCount(), CellsAlong(Axis::Horizontal));
    const float height = Padding().Total(Axis::Vertical) + LengthOf(rows, Axis::Vertical);
    TotalSizes(Axis::Vertical) = {height, height, -1};
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (const Ref<RectTransform>& child : RectChildren()) child->SetSize(cellSize);
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = ChildCount();
    if (count == 0) return;
    const Axis crossAxis = startAxis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    // Capped at the count, so that a short single line is aligned by its real length.
    const int cellsPerLine = Math::Min(CellsAlong(startAxis), count);
    const int lineCount = LinesFor(count, cellsPerLine);
    // With 7 children at 3 per line, the last line holds 7 - 2 * 3 = 1.
    const int cellsInLastLine = AlignsLastLine() ? count - (lineCount - 1) * cellsPerLine : cellsPerLine;

    for (int index = 0; index < count; ++index) {
        RectTransform& child = *RectChildren()[index];
        const int line = index / cellsPerLine;
        PlaceCell(child, startAxis, index % cellsPerLine, line == lineCount - 1 ? cellsInLastLine : cellsPerLine);
        PlaceCell(child, crossAxis, line, lineCount);
    }
}

int GridLayoutGroup::CellsAlong(Axis axis) const {
    if (constraint != GridConstraint::Flexible) {
        const bool isFixed = (constraint == GridConstraint::FixedColumnCount) == (axis == Axis::Horizontal);
        // The free axis follows from the fixed one: 7 children in 3 fixed columns make 3 rows.
        return isFixed ? ConstraintCount() : Math::Max(1, LinesFor(ChildCount(), ConstraintCount()));
    }
    const float step = Along(cellSize + spacing, axis);
    if (step <= 0) return Math::MAX_INT;
    const float room = Along(GetRectTransform()->Size(), axis) - Padding().Total(axis);
    // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from losing
    // that third cell.
    return Math::Max(1, Math::FloorToInt((room + Along(spacing, axis) + FIT_TOLERANCE) / step));
}

float GridLayoutGroup::LengthOf(int cells, Axis axis) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * Along(cellSize + spacing, axis) - Along(spacing, axis);
}

void GridLayoutGroup::PlaceCell(RectTransform& child, Axis axis, int cell, int cellsInLine) const {
    const GridCorner mirroringCorner = axis == Axis::Horizontal ? GridCorner::TopRight : GridCorner::BottomLeft;
    // Counting from the far end turns cell 0 of 3 into cell 2. The right-hand corners mirror
    // columns and the bottom ones mirror rows.
    if (startCorner == mirroringCorner || startCorner == GridCorner::BottomRight) cell = cellsInLine - 1 - cell;
    const float offset = static_cast<float>(cell) * Along(cellSize + spacing, axis);
    child.PlaceFromTopLeft(axis, StartOffset(axis, LengthOf(cellsInLine, axis)) + offset, Along(cellSize, axis));
}

}  // namespace engine
