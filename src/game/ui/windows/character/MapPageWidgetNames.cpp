#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/map/UIMapZone.h"

namespace hollowmere {

namespace {

// The gap left between a name and the pin or another name it is moved off, in screen pixels.
constexpr float NAME_GAP = 1;
// How far inside the view's edge a name keeps, in the view's units: the inset frame round the map is drawn over its
// outermost pixels, and a title's outline reaches a little past its letters.
constexpr float VIEW_MARGIN = 4;

// How far a span must move to lie wholly within the bounds. None when it is longer than they are, or when half of it
// or more lies outside them: a name that far off its place would point at the wrong spot, so it is left out.
std::optional<float> SlideInto(float low, float high, float boundLow, float boundHigh) {
    const float length = high - low;
    if (length > boundHigh - boundLow) return std::nullopt;
    float shift = 0;
    if (low < boundLow) shift = boundLow - low;
    if (high > boundHigh) shift = boundHigh - high;
    if (Math::Abs(shift) * 2 >= length) return std::nullopt;
    return shift;
}

// Where the text itself lies on the screen: centred on its box, as wide as it is written even past the box.
Rect TextWorldRect(const Ref<TextLabel>& label, const Ref<RectTransform>& rect) {
    const Rect box = rect->WorldRect();
    const Vector3 written = rect->TransformVector({label->PreferredWidth(), rect->Size().y, 0});
    return Rect::FromCenter(box.Center(), {Math::Abs(written.x), Math::Abs(written.y)});
}

bool LiesWithin(const Rect& inner, const Rect& outer) {
    return inner.XMin() >= outer.XMin() && inner.XMax() <= outer.XMax() && inner.YMin() >= outer.YMin() &&
           inner.YMax() <= outer.YMax();
}

Rect Raised(const Rect& rect, float step) { return {rect.Position() + Vector2(0, step), rect.Size()}; }

bool OverlapsAny(const Rect& rect, const List<Rect>& taken) {
    for (const Rect& other : taken.Items()) {
        if (rect.Overlaps(other)) return true;
    }
    return false;
}

// The smallest step up or down that keeps the text in the view and off everything already written or pinned there:
// none at all, or just above or below one of those. None if no such step is left.
std::optional<float> StepClearOf(const Rect& text, const List<Rect>& taken, const Rect& view) {
    List<float> steps{0.0f};
    for (const Rect& other : taken.Items()) {
        steps.Add(other.YMax() + NAME_GAP - text.YMin());
        steps.Add(other.YMin() - NAME_GAP - text.YMax());
    }
    std::optional<float> best;
    for (const float step : steps.Items()) {
        const Rect moved = Raised(text, step);
        if (!LiesWithin(moved, view) || OverlapsAny(moved, taken)) continue;
        if (!best || Math::Abs(step) < Math::Abs(*best)) best = step;
    }
    return best;
}

// The screen step that brings the text whole into the view and clear of the rest; none when it is to be left out.
std::optional<Vector2> StepIntoView(const Rect& text, const Rect& view, const List<Rect>& taken) {
    const std::optional<float> across = SlideInto(text.XMin(), text.XMax(), view.XMin(), view.XMax());
    const std::optional<float> up = SlideInto(text.YMin(), text.YMax(), view.YMin(), view.YMax());
    if (!across || !up) return std::nullopt;
    const Vector2 slid{*across, *up};
    const std::optional<float> clear = StepClearOf({text.Position() + slid, text.Size()}, taken, view);
    if (!clear) return std::nullopt;
    return slid + Vector2(0, *clear);
}

}  // namespace

// The places' names mark their spots and keep them; the halves' names, written over a wide area, make way.
void MapPageWidget::CollectNameMarks() {
    nameMarks.Clear();
    const auto add = [this](const Ref<TextLabel>& label) {
        if (label) nameMarks.Add({label, RectTransform::Of(label)->AnchoredPosition()});
    };
    for (const Weak<UIMapZone>& zone : zones.Values()) {
        if (!zone) continue;
        for (const Ref<TextLabel>& label : zone->NameLabels()) {
            if (label != zone->NameLabel()) add(label);
        }
    }
    for (const Weak<UIMapZone>& zone : zones.Values()) {
        if (zone) add(zone->NameLabel());
    }
}

// Panning and dragging move the names with the map; each frame ends with them put back whole where they belong.
void MapPageWidget::OnAfterFrame() { KeepNamesInView(); }

void MapPageWidget::KeepNamesInView() {
    if (!scrollViewport) return;
    const Vector2 margin = GetViewportWorldDelta({VIEW_MARGIN, VIEW_MARGIN});
    const Rect view = scrollViewport->WorldRect().Expanded(-Math::Min(Math::Abs(margin.x), Math::Abs(margin.y)));
    List<Rect> taken;
    if (const Ref<RectTransform> icon = playerIcon; icon && icon->GetSceneObject()->IsActiveInHierarchy())
        taken.Add(icon->WorldRect());
    for (const MapNameMark& mark : nameMarks.Items()) FitNameInView(mark, view, taken);
}

// Put back where the template has it, then slid into the view and off what is already there. A name that is shown
// takes its room from those after it.
void MapPageWidget::FitNameInView(const MapNameMark& mark, const Rect& view, List<Rect>& taken) {
    const Ref<TextLabel> label = mark.label;
    if (!label) return;
    const Ref<RectTransform> rect = RectTransform::Of(label);
    rect->SetAnchoredPosition(mark.home);
    const Rect text = TextWorldRect(label, rect);
    const std::optional<Vector2> step = StepIntoView(text, view, taken);
    label->SetEnabled(step.has_value());
    const RectTransform* parent = rect->ParentRect();
    if (!step || !parent) return;
    rect->SetAnchoredPosition(mark.home + parent->InverseTransformVector({step->x, step->y, 0}).XY());
    if (label->GetSceneObject()->IsActiveInHierarchy()) taken.Add({text.Position() + *step, text.Size()});
}

}  // namespace hollowmere
