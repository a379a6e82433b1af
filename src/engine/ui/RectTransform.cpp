/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a size. Setters
 * change those inputs and end in Resolve, which reads the parent's rectangle, stores the results
 * and, if the size or pivot changed, resolves the child rectangles before telling layout and the
 * object's own behaviours. A position set from outside goes the other way and is turned back into
 * an anchored position. Templates fill the same inputs through a short form, whose keys are read
 * in a fixed order because later ones depend on earlier ones.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectParts.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

const TemplateKey RECT_KEY("rect", TypeOf<RectTransform>);

constexpr std::string_view PLACING_KEYS[] = {"anchor", "anchorMin", "anchorMax", "margin", "position"};

struct AnchorPreset {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

constexpr AnchorPreset ANCHOR_PRESETS[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},      {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

}  // namespace

REFLECT(RectTransform, Transform) {
    FIELD(anchorMin);
    FIELD(anchorMax);
    FIELD(pivot);
    FIELD(anchoredPosition);
    FIELD(sizeDelta);
    FIELD(resolvedPosition);
    READ_WITH(ReadShortForm);
    AFTER_FIELD_SET(Resolve);
}

RectTransform::RectTransform() : parts(std::make_unique<RectParts>()) {}

RectTransform::~RectTransform() = default;

Ref<RectTransform> RectTransform::Create(std::string name, const Ref<Transform>& parent) {
    const Ref<RectTransform> rect = New<SceneObject>(std::move(name), parent)->AddComponent<RectTransform>();
    // The setter ends in Resolve, so the local position already follows the anchors when the
    // caller gets the rectangle.
    rect->SetAnchoredPosition({});
    return rect;
}

Ref<RectTransform> RectTransform::Of(const Ref<SceneElement>& element) {
    return element ? dynamic_cast<RectTransform*>(element->GetTransform().Get()) : nullptr;
}

// The size delta and anchored position stay as they are, so the rectangle itself may move and
// grow: 100 wide at one point, it becomes 400 wide when stretched over a parent of 300.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

// The anchored position now places the new pivot, so the rectangle shifts: at a width of 100,
// going from 0.5 to 0 changes its local span from -50..50 to 0..100.
void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    Resolve();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Resolve();
}

// With an anchored position of 0, a size delta of 100 and a pivot of 0.5, the offsets are -50 and
// 50.
Vector2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vector2 RectTransform::OffsetMax() const { return OffsetMin() + sizeDelta; }

// The inverse of OffsetMin and OffsetMax. The size delta comes first because the position is
// worked out from it.
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Resolve();
}

void RectTransform::Stretch(const Insets& margin) {
    anchorMin = Vector2::ZERO;
    anchorMax = Vector2::ONE;
    // Offsets count right and up from their anchors, so the right and top margins turn negative to
    // point inwards.
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

// Takes off what the anchors already span: to be 200 wide while stretched over a parent of 300,
// the size delta must be -100.
void RectTransform::SetSize(Vector2 value) { SetSizeDelta(value - (anchorMax - anchorMin) * ParentArea().Size()); }

void RectTransform::SetSize(Axis axis, float length) {
    Along(sizeDelta, axis) = length - Along((anchorMax - anchorMin) * ParentArea().Size(), axis);
    Resolve();
}

void RectTransform::PlaceFromTopLeft(Axis axis, float inset, float length) {
    anchorMin = anchorMax = {0, 1};
    // Both anchors are now one point, where size delta and size are the same, so the other axis
    // keeps its length. Its anchored position is left alone and now counts from the corner.
    sizeDelta = size;
    Along(sizeDelta, axis) = length;
    if (axis == Axis::Horizontal) {
        anchoredPosition.x = inset + length * pivot.x;
    } else {
        // Up is positive, so going down from the top is negative: inset 10, length 40 and pivot
        // 0.5 give -30.
        anchoredPosition.y = -inset - length * (1 - pivot.y);
    }
    Resolve();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    return {TransformPoint({rect.XMin(), rect.YMin(), 0}), TransformPoint({rect.XMin(), rect.YMax(), 0}),
            TransformPoint({rect.XMax(), rect.YMax(), 0}), TransformPoint({rect.XMax(), rect.YMin(), 0})};
}

Rect RectTransform::WorldRect() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    Vector2 min = corners[0].XY();
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, corner.XY());
        max = Vector2::Max(max, corner.XY());
    }
    return Rect::FromMinMax(min, max);
}

// Only the plane of the screen counts, so a scale of 0 along z does no harm. A rectangle that is squashed flat gives
// coordinates that are not finite, and so contains no point.
Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    // Solves offset = x * right + y * up by Cramer's rule. With right (2, 0), up (0, 2) and offset
    // (10, 6), the crosses are 20 and 12 over 4, giving (5, 3).
    const Matrix4& matrix = LocalToWorld();
    const Vector2 right = matrix.columns[0].XY();
    const Vector2 up = matrix.columns[1].XY();
    const Vector2 offset = screenPoint - matrix.columns[3].XY();
    return Vector2(Vector2::Cross(offset, up), Vector2::Cross(right, offset)) / Vector2::Cross(right, up);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Insets& padding) const {
    return padding.Shrink(GetRect()).Contains(ScreenToLocal(screenPoint));
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent().Get()); }

// Sorting waits until someone asks. A later call may rebuild the lists if components came or went,
// so pointers into them should not be held across such a change.
const RectParts& RectTransform::Parts() const {
    const SceneObject& host = Host();
    parts->Refresh(host.AllComponents(), host.ComponentsVersion());
    return *parts;
}

void RectTransform::OnActiveChanged(bool) { Layout::MarkForRebuild(this); }

void RectTransform::OnPlaced() {
    Resolve();
    // Resolve announces nothing when size and pivot stay the same, but a new place in the tree
    // still needs a layout.
    if (Host().IsActiveInHierarchy()) Layout::MarkForRebuild(this);
}

// Keeps the position just set and works out the anchored position that leads to it. With
// resolvedPosition equal to it, the next Resolve doesn't count the move a second time.
void RectTransform::OnLocalPositionSet() {
    resolvedPosition = LocalPosition().XY();
    anchoredPosition = resolvedPosition - AnchorPoint(ParentArea());
}

// A template that extends another reads over its values, so what the node does not speak of must stay.
bool RectTransform::ReadShortForm(const Document& node, ReadContext& context) {
    if (node.IsText()) {
        ApplyAnchorPreset(node);
        ApplyMargin({});
    }
    if (!node.IsMap()) return node.IsText();

    node.AllowOnly({"anchor", "size", "width", "height", "margin", "position", "pivot", "anchorMin", "anchorMax",
                    "anchoredPosition", "sizeDelta"});
    // The preset goes first so that explicit anchors and pivot can override it. Both must be
    // settled before the size and margin, which depend on them.
    if (const Document* preset = node.Find("anchor")) ApplyAnchorPreset(*preset);
    anchorMin = ReadOr(node, "anchorMin", anchorMin, context);
    anchorMax = ReadOr(node, "anchorMax", anchorMax, context);
    pivot = ReadOr(node, "pivot", pivot, context);
    ReadSize(node);
    // Without one of these keys the margin is not applied, as its default of zero would wipe out
    // an inherited placement. A position is added to where the margin puts the rectangle.
    if (std::ranges::any_of(PLACING_KEYS, [&](std::string_view key) { return node.Contains(key); })) {
        ApplyMargin(ReadOr(node, "margin", Insets(), context));
        anchoredPosition += ReadOr(node, "position", Vector2(), context);
    }
    anchoredPosition = ReadOr(node, "anchoredPosition", anchoredPosition, context);
    sizeDelta = ReadOr(node, "sizeDelta", sizeDelta, context);
    return true;
}

// On a stretched axis the size delta comes from the margin, so a size is ignored there. A width or
// height beats its part of the size: size 200 by 50 with width 80 gives 80 by 50.
void RectTransform::ReadSize(const Document& node) {
    const Vector2 given = ReadOr(node, "size", sizeDelta);
    if (anchorMin.x == anchorMax.x) sizeDelta.x = ReadOr(node, "width", given.x);
    if (anchorMin.y == anchorMax.y) sizeDelta.y = ReadOr(node, "height", given.y);
}

void RectTransform::ApplyAnchorPreset(const Document& name) {
    const auto* preset = std::ranges::find(ANCHOR_PRESETS, name.AsText(), &AnchorPreset::name);
    if (preset == std::end(ANCHOR_PRESETS)) name.Fail(Format("'{0}' is no anchor", name.AsText()));
    anchorMin = preset->min;
    anchorMax = preset->max;
    // The pivot goes midway between the anchors: (0, 1) for "top-left", (0.5, 1) for
    // "stretch-top".
    pivot = (anchorMin + anchorMax) / 2;
}

// On a stretched axis the margins set both size and position: left 10, right 30 and pivot 0.5 give
// a size delta of -40 and a position of -10. Where the anchors meet, the size stays and the anchor
// picks the margin: 10 at the left, -30 at the right, -10 in the middle.
void RectTransform::ApplyMargin(const Insets& margin) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const float low = axis == Axis::Horizontal ? margin.left : margin.bottom;
        const float high = axis == Axis::Horizontal ? margin.right : margin.top;
        const float anchor = Along(anchorMin, axis);
        if (anchor != Along(anchorMax, axis)) {
            Along(sizeDelta, axis) = -low - high;
            Along(anchoredPosition, axis) = Math::Lerp(low, -high, Along(pivot, axis));
        } else {
            Along(anchoredPosition, axis) = Math::Lerp(low, -high, anchor);
        }
    }
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parentRect = ParentRect();
    return parentRect ? parentRect->GetRect() : Rect();
}

// The point between the anchors that the pivot picks, in the parent's local space. For a parent
// spanning -150 to 150, anchors 0 and 1 with pivot 0.5 give 0.
Vector2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    return parentArea.Min() + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Resolve() {
    const Rect area = ParentArea();
    const Vector3 position = LocalPosition();
    // A difference from the last result means the local position was written directly, and it is
    // kept as a move: 15 found where 10 was resolved adds 5 to the anchored position. Values that
    // are not finite are dropped, or they would stay in it for good.
    const Vector2 written = position.XY() - resolvedPosition;
    if (std::isfinite(written.SqrMagnitude())) anchoredPosition += written;
    resolvedPosition = AnchorPoint(area) + anchoredPosition;
    if (!resolvedPosition.Equals(position.XY())) StoreLocalPosition(Vector3(resolvedPosition, position.z));

    const Vector2 newSize = (anchorMax - anchorMin) * area.Size() + sizeDelta;
    // The pivot counts too, since it shifts the local rectangle that children are anchored to.
    if (newSize.Equals(size) && pivot.Equals(announcedPivot)) return;
    // Must be stored before the children resolve, because they read it through ParentArea.
    size = newSize;
    announcedPivot = pivot;
    for (int index = 0; index < ChildCount(); ++index) {
        if (const Ref<RectTransform> child = Of(ChildObjects()[index])) child->Resolve();
    }
    AnnounceNewRect();
}

void RectTransform::AnnounceNewRect() {
    // An inactive object still has its new size recorded by Resolve, but its hooks are not called.
    if (!Host().IsActiveInHierarchy()) return;
    Layout::MarkForRebuild(this);
    // Parts is asked again on each turn because a hook may add or remove components, which
    // rebuilds the list.
    for (size_t index = 0; index < Parts().behaviours.size(); ++index) {
        UIBehaviour* behaviour = parts->behaviours[index];
        if (behaviour->IsActiveAndEnabled()) Guarded([behaviour] { behaviour->OnRectChanged(); });
    }
}

}  // namespace engine
