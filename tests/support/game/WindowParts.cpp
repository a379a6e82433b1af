/*
 * Finds the parts of a window that must stay readable and measures the one shared tooltip against
 * them or against an element it explains. All distances are between world rectangles, so the
 * tail's tip is compared as a rectangle of no size. The text helpers cope with a missing or hidden
 * tooltip by returning an empty list, while the geometry helpers read the instance at once and
 * need a tooltip to exist.
 */
#include "support/game/WindowParts.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"

namespace hollowmere {

List<Ref<RectTransform>> TitleBarAndTabsOf(const Ref<SceneObject>& window) {
    List<Ref<RectTransform>> parts;
    if (const Ref<Transform> titleBar = window->GetTransform()->Find("Frame/Header"))
        parts.Add(RectTransform::Of(titleBar->GetSceneObject()));
    // Tabs may sit in either of two places, depending on the window's layout; a window without one
    // of these rows, or without a header, just adds nothing for it.
    for (const char* path : {"Frame/TabsRow", "Frame/Content/TabsRow"}) {
        const Ref<Transform> row = window->GetTransform()->Find(path);
        if (!row) continue;
        for (const Ref<MireButton>& tab : row->GetComponentsInChildren<MireButton>())
            parts.Add(RectTransform::Of(tab->GetSceneObject()));
    }
    return parts;
}

float GapBetween(const Rect& one, const Rect& other) {
    // On each axis at most one of the two differences is positive, and overlap leaves both at or
    // below zero. With one spanning 0 to 10 both ways and the other starting at 13, 14, this gives
    // 3 across and 4 up, so a gap of 5.
    const float across = Math::Max(0.0f, Math::Max(one.XMin() - other.XMax(), other.XMin() - one.XMax()));
    const float upDown = Math::Max(0.0f, Math::Max(one.YMin() - other.YMax(), other.YMin() - one.YMax()));
    return Math::Sqrt(across * across + upDown * upDown);
}

Rect ShownTooltip() { return UITooltip::Instance()->GetRectTransform()->WorldRect(); }

Vector2 ShownTooltipTailTip() {
    const Vector3 tip = UITooltip::Instance()->TailTip();
    return {tip.x, tip.y};
}

namespace {

std::string Describe(const Rect& rect) { return Format("{0},{1} {2}x{3}", rect.x, rect.y, rect.width, rect.height); }

}  // namespace

::testing::AssertionResult TooltipPointsAtAndLeavesInSight(const Rect& element) {
    // Beside its element the tail stands a little in from the bubble's corner, and points at the element's corner
    // from that far off.
    constexpr float NEAREST_EDGE = 14;  // reference pixels between the tail's tip and the element it explains
    const Vector2 tip = ShownTooltipTailTip();
    const float away = GapBetween(Rect{tip, {0, 0}}, element);
    // The limit is in reference pixels and the gap in screen pixels, hence the scale: at a factor
    // of 2 the tail may be 28 px away.
    if (away > NEAREST_EDGE * Canvas::ScaleFactorAt(*UITooltip::Instance()))
        return ::testing::AssertionFailure()
               << "its tail points " << away << " px away, at " << tip.x << "," << tip.y << "; the bubble at "
               << Describe(ShownTooltip()) << ", the element at " << Describe(element);
    const Rect overlap = ShownTooltip().Intersection(element);
    // Both sides must exceed a pixel, so edges that merely touch or share a thin strip still pass.
    if (overlap.width > 1 && overlap.height > 1)
        return ::testing::AssertionFailure() << "it covers " << overlap.width << "x" << overlap.height << " px of it";
    return ::testing::AssertionSuccess();
}

List<std::string> ShownTooltipTexts() {
    List<std::string> texts;
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    if (!tooltip || !tooltip->GetSceneObject()->IsActiveInHierarchy()) return texts;
    for (const Ref<TextLabel>& label : tooltip->GetSceneObject()->GetComponentsInChildren<TextLabel>())
        texts.Add(label->Text());
    return texts;
}

List<std::string> ShownTooltipLines() {
    List<std::string> lines;
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    if (!tooltip || !tooltip->GetSceneObject()->IsActiveInHierarchy()) return lines;
    for (const Ref<UITooltipTextWidget>& line :
         tooltip->GetSceneObject()->GetComponentsInChildren<UITooltipTextWidget>())
        lines.Add(line->GetComponent<TextLabel>()->Text());
    return lines;
}

bool TooltipSays(const std::string& text) {
    // The text must lie within a single label; a phrase split over two labels is not found, and a
    // hidden tooltip says nothing.
    return ShownTooltipTexts().Any([&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace hollowmere
