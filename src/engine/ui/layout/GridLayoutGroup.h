#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Gives its children one size and sets them in lines.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { ChangeLayout(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { ChangeLayout(spacing, value); }
    // The direction in which a line runs.
    Axis StartAxis() const { return startAxis; }
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint value) { ChangeLayout(constraint, value); }
    int ConstraintCount() const { return Math::Max(1, constraintCount); }
    void SetConstraintCount(int value) { ChangeLayout(constraintCount, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Sizes the children. Their places wait for the vertical pass, when the grid's height is known.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // Whether a last line that is not full is aligned by itself instead of starting where the others do.
    virtual bool AlignsLastLine() const { return false; }

private:
    REFLECTED(GridLayoutGroup);

    int ChildCount() const { return static_cast<int>(RectChildren().size()); }
    int CellsAlong(Axis axis) const;
    float LengthOf(int cells, Axis axis) const;
    void PlaceCell(RectTransform& child, Axis axis, int cell, int cellsInLine) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::TopLeft;
    Axis startAxis = Axis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
