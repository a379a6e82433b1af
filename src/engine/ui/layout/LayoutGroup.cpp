/*
 * Lays children out in a row or a column and reports the room they need. The horizontal input pass
 * gathers the children and totals their widths, and the vertical one totals the heights of that
 * same list. Placing along the main axis reads the totals back, so the input pass of that axis
 * must have run first; placing across it fits each child to the padded room by itself. Both ways
 * end in PlaceInSlot, which sets a child's position and length.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectParts.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

REFLECT(LayoutGroup, UIBehaviour, ILayoutElement, ILayoutController) {
    FIELD(padding);
    FIELD(alignment);
    AFTER_FIELD_SET(SetLayoutDirty);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    ForEachActiveChild(*GetRectTransform(), [this](const Ref<RectTransform>& child) {
        // One layout element that asks to be ignored is enough to leave the child out.
        const bool isIgnored = std::ranges::any_of(child->Parts().sizeOverrides, &LayoutElement::IgnoreLayout);
        if (!isIgnored && child->GetSceneObject()->IsActiveInHierarchy()) rectChildren.push_back(child);
    });
}

float LayoutGroup::StartOffset(Axis axis, float contentLength) const {
    // Negative when the content is longer than the padded room; the alignment's share then moves
    // the start back, before the leading padding.
    const float spare = Along(GetRectTransform()->Size(), axis) - padding.Total(axis) - contentLength;
    return padding.Leading(axis) + spare * LeadingShare(alignment, axis);
}

REFLECT(LinearLayoutGroup, LayoutGroup) {
    FIELD(spacing);
    FIELD(controlWidth);
    FIELD(controlHeight);
    FIELD(expandWidth);
    FIELD(expandHeight);
    FIELD(reverse);
}

REFLECT(HorizontalLayoutGroup, LinearLayoutGroup) {}
REFLECT(VerticalLayoutGroup, LinearLayoutGroup) {}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    Measure(Axis::Horizontal);
}

LayoutSizes LinearLayoutGroup::ChildSizes(const Ref<RectTransform>& child, Axis axis) const {
    const float own = Along(child->Size(), axis);
    LayoutSizes sizes{own, own, 0};
    if (Controls(axis)) {
        sizes = {Layout::MinSize(child, axis), Layout::PreferredSize(child, axis), Layout::FlexibleSize(child, axis)};
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own length. A
    // flexible size above 1 is kept.
    if (axis == Axis::Horizontal ? expandWidth : expandHeight) sizes.flexible = Math::Max(sizes.flexible, 1);
    return sizes;
}

void LinearLayoutGroup::Measure(Axis axis) {
    // Sizes add up along the main axis, while across it the largest child decides.
    const auto combine = [&](float total, float one) { return axis == mainAxis ? total + one : Math::Max(total, one); };
    LayoutSizes total;
    for (const Ref<RectTransform>& child : RectChildren()) {
        const LayoutSizes sizes = ChildSizes(child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }

    float fixed = Padding().Total(axis);
    // The empty check matters because size() is unsigned and 0 - 1 would wrap. Three children have
    // two gaps.
    if (axis == mainAxis && !RectChildren().empty()) fixed += spacing * static_cast<float>(RectChildren().size() - 1);
    TotalSizes(axis) = {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) { axis == mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis); }

// Too little room shrinks every child towards its minimum; spare room goes to the flexible ones.
void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const LayoutSizes total = TotalSizes(axis);
    const float room = Along(GetRectTransform()->Size(), axis);
    const float spare = Math::Max(0, room - total.preferred);
    // With a minimum of 100, a preferred total of 200 and room for 150, growth is 0.5 and each
    // child gets the length halfway between its own two sizes.
    const float growth = Math::InverseLerp(total.min, total.preferred, room);
    const float perFlexible = total.flexible > 0 ? spare / total.flexible : 0;

    float start = Padding().Leading(axis);
    // Flexible children use up the spare room, so the alignment moves the row only when there are
    // none.
    if (total.flexible <= 0) start += spare * LeadingShare(ChildAlignment(), axis);
    const size_t count = RectChildren().size();
    for (size_t place = 0; place < count; ++place) {
        const Ref<RectTransform> child = RectChildren()[reverse ? count - 1 - place : place];
        const LayoutSizes sizes = ChildSizes(child, axis);
        const float length = Math::Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * perFlexible;
        PlaceInSlot(*child, axis, start, length);
        start += length + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = Along(GetRectTransform()->Size(), axis) - Padding().Total(axis);
    for (const Ref<RectTransform>& child : RectChildren()) {
        const LayoutSizes sizes = ChildSizes(child, axis);
        // With room for 100, a child of minimum 20 and preferred 60 gets 60, or 100 if flexible.
        // With room for 10 it still gets 20 and sticks out.
        const float length = Math::Clamp(room, sizes.min, sizes.flexible > 0 ? Math::INFINITE : sizes.preferred);
        PlaceInSlot(*child, axis, StartOffset(axis, length), length);
    }
}

void LinearLayoutGroup::PlaceInSlot(RectTransform& child, Axis axis, float start, float length) const {
    // An uncontrolled child of 30 in a slot of 50 leaves 20, which the alignment's share divides
    // before and after it.
    const float childLength = Controls(axis) ? length : Along(child.Size(), axis);
    child.PlaceFromTopLeft(axis, start + (length - childLength) * LeadingShare(ChildAlignment(), axis), childLength);
}

}  // namespace engine
