#pragma once

#include <vector>

#include "engine/ui/layout/LayoutElement.h"

namespace engine {

// The sizes that something asks for along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Places its active children. The four passes may also be called singly; the horizontal input comes first.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    Insets Padding() const { return padding; }
    void SetPadding(Insets value) { ChangeLayout(padding, value); }
    Alignment ChildAlignment() const { return alignment; }
    void SetChildAlignment(Alignment value) { ChangeLayout(alignment, value); }

    // Gathers the children.
    void CalculateLayoutInputHorizontal() override;

    float MinWidth() override { return widths.min; }
    float PreferredWidth() override { return widths.preferred; }
    float FlexibleWidth() override { return widths.flexible; }
    float MinHeight() override { return heights.min; }
    float PreferredHeight() override { return heights.preferred; }
    float FlexibleHeight() override { return heights.flexible; }

protected:
    const std::vector<Ref<RectTransform>>& RectChildren() const { return rectChildren; }
    LayoutSizes& TotalSizes(Axis axis) { return axis == Axis::Horizontal ? widths : heights; }

    // Where content of that length begins, from the left or the top edge, by padding and alignment.
    float StartOffset(Axis axis, float contentLength) const;

    void OnEnable() override { SetLayoutDirty(); }
    void OnChildrenChanged() override { SetLayoutDirty(); }

private:
    REFLECTED(LayoutGroup);

    Insets padding;
    Alignment alignment = Alignment::TopLeft;

    std::vector<Ref<RectTransform>> rectChildren;
    LayoutSizes widths;
    LayoutSizes heights;
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { ChangeLayout(spacing, value); }

    // A controlled size is the one that the child's layout elements ask for; otherwise a child keeps its own.
    void SetControlWidth(bool value) { ChangeLayout(controlWidth, value); }
    void SetControlHeight(bool value) { ChangeLayout(controlHeight, value); }

    // Expanding makes every child flexible, so that the spare room is shared out.
    void SetExpandWidth(bool value) { ChangeLayout(expandWidth, value); }
    void SetExpandHeight(bool value) { ChangeLayout(expandHeight, value); }

    // Reversed, the last child comes first.
    bool Reverse() const { return reverse; }
    void SetReverse(bool value) { ChangeLayout(reverse, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Measure(Axis::Vertical); }
    void SetLayoutHorizontal() override { Arrange(Axis::Horizontal); }
    void SetLayoutVertical() override { Arrange(Axis::Vertical); }

protected:
    explicit LinearLayoutGroup(Axis mainAxis) : mainAxis(mainAxis) {}

private:
    REFLECTED(LinearLayoutGroup);

    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth : controlHeight; }
    LayoutSizes ChildSizes(const Ref<RectTransform>& child, Axis axis) const;
    void Measure(Axis axis);
    void Arrange(Axis axis);
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    void PlaceInSlot(RectTransform& child, Axis axis, float start, float length) const;

    Axis mainAxis;
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
    bool reverse = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace engine
