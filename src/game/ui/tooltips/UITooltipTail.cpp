#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

namespace {

using enum BubbleCornerDirection;

// How far from its element a tail may end and still read as pointing at it: beside the element a corner's tail stands
// this far in from the bubble's side.
constexpr float NEAR_ENOUGH = 12;  // reference pixels

bool PointsUp(BubbleCornerDirection corner) { return corner == LeftUp || corner == RightUp || corner == TopCenter; }

float GapTo(Vector2 point, const Rect& rect) {
    const float across = Math::Max(0.0f, Math::Max(rect.XMin() - point.x, point.x - rect.XMax()));
    const float upDown = Math::Max(0.0f, Math::Max(rect.YMin() - point.y, point.y - rect.YMax()));
    return Math::Sqrt(across * across + upDown * upDown);
}

// How far the edge at that height lies from the element's rows.
float RowsApart(float edge, const Rect& element) {
    return Math::Max(0.0f, Math::Max(element.YMin() - edge, edge - element.YMax()));
}

}  // namespace

void UITooltip::PutTailsBackInTheirCorners() {
    if (tailHomes.IsEmpty()) {
        for (const Weak<UIBubbleCorner>& corner : corners) tailHomes.Add(corner->rectTransform->AnchoredPosition());
        return;
    }
    for (int index = 0; index < corners.Count() && index < tailHomes.Count(); ++index) {
        corners[index]->rectTransform->SetAnchoredPosition(tailHomes[index]);
        corners[index]->rectTransform->SetLocalEulerAngles({});
    }
}

// The edge nearer the element's rows, where it can be reached, on the side of the bubble nearer the element.
BubbleCornerDirection UITooltip::CornerFacing(const Rect& element, const Rect& bubble) const {
    bool up = PointsUp(pickedCorner);
    if (element.YMin() >= bubble.YMax() - 1) {
        up = true;
    } else if (element.YMax() <= bubble.YMin() + 1) {
        up = false;
    } else {
        const float aboveApart = RowsApart(bubble.YMax(), element);
        const float belowApart = RowsApart(bubble.YMin(), element);
        if (aboveApart != belowApart) up = aboveApart < belowApart;
    }
    const bool onTheLeft = element.Center().x < bubble.Center().x;
    if (up) return onTheLeft ? LeftUp : RightUp;
    return onTheLeft ? LeftDown : RightDown;
}

void UITooltip::PointTailAtExplained() {
    const Ref<RectTransform> element = explained;
    if (!element || !GetSceneObject()->IsActiveSelf() || corners.Count() <= static_cast<int>(RightDown)) return;
    const Rect shown = element->WorldRect();
    const Vector3 tip = TailTip();
    if (GapTo({tip.x, tip.y}, shown) <= NEAR_ENOUGH * Canvas::ScaleFactorAt(*this)) return;
    const Rect bubble = RootTransform()->WorldRect();
    const bool besideIt = shown.XMax() <= bubble.XMin() + 1 || shown.XMin() >= bubble.XMax() - 1;
    const bool levelWithIt = shown.Center().y > bubble.YMin() && shown.Center().y < bubble.YMax();
    if (besideIt && levelWithIt) {
        PointTailSidewaysAt(shown, bubble);
    } else {
        PointTailAlongAnEdgeAt(shown, bubble);
    }
}

// Over the middle of the element where the top or bottom edge reaches it, else at the end of the edge nearest it.
void UITooltip::PointTailAlongAnEdgeAt(const Rect& element, const Rect& bubble) {
    const BubbleCornerDirection corner = CornerFacing(element, bubble);
    const Ref<RectTransform> tail = corners[static_cast<int>(corner)]->rectTransform;
    const bool onTheLeft = corner == LeftUp || corner == LeftDown;
    const float inset = Math::Abs(tail->Position().x - (onTheLeft ? bubble.XMin() : bubble.XMax()));
    const float from = bubble.XMin() + inset;
    const float to = bubble.XMax() - inset;
    const float over = (Math::Max(from, element.XMin()) + Math::Min(to, element.XMax())) / 2;
    tail->SetPosition({Math::Clamp(over, from, to), tail->Position().y, tail->Position().z});
    ShowTailOf(corner);
}

// A bubble level with the element beside it turns its lower tail on its side, out of the edge that faces the
// element, level with the element's middle as far as the edge reaches.
void UITooltip::PointTailSidewaysAt(const Rect& element, const Rect& bubble) {
    const bool elementOnTheLeft = element.Center().x < bubble.Center().x;
    const BubbleCornerDirection corner = elementOnTheLeft ? LeftDown : RightDown;
    const Ref<RectTransform> tail = corners[static_cast<int>(corner)]->rectTransform;
    const float inset = Math::Abs(tail->Position().x - (elementOnTheLeft ? bubble.XMin() : bubble.XMax()));
    const float reach = bubble.YMin() - tail->Position().y;  // how far the tip stands out of the bubble
    const float level = Math::Clamp(element.Center().y, bubble.YMin() + inset, bubble.YMax() - inset);
    const float x = elementOnTheLeft ? bubble.XMin() - reach : bubble.XMax() + reach;
    tail->SetLocalEulerAngles({0, 0, elementOnTheLeft ? -90.0f : 90.0f});
    tail->SetPosition({x, level, tail->Position().z});
    ShowTailOf(corner);
}

void UITooltip::ShowTailOf(BubbleCornerDirection corner) {
    pickedCorner = corner;
    const Weak<UIBubbleCorner> chosen = corners[static_cast<int>(corner)];
    for (const Weak<UIBubbleCorner>& each : corners) each->GetSceneObject()->SetActive(each == chosen);
    if (Change(currentCorner, chosen)) OnCornerChanged();
}

}  // namespace hollowmere
