/*
 * Places a bubble so that one of its corners touches a given screen point, and measures texts for
 * labels. A position update first picks the corner, then works out where the root must stand for
 * that corner to meet the point, then moves the root and shows only that corner. The picked corner
 * is kept, and TailTip reads it later. The overstep and overlap checks use the same placement sum
 * without moving anything, so a caller can try a corner before applying it.
 */
#include "game/ui/framework/controls/UIBasicBubble.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/GeometryExtensions.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

REFLECT_ENUM(BubbleCornerDirection);
REFLECT_ENUM(ForceCornerPosition);

REFLECT(UIBubbleCorner, Behaviour) {
    FIELD(rectTransform);
    FIELD(customImage);
    FIELD(customImage2);
    FIELD(customText);
}

REFLECT(UIBasicBubble, UIBehaviour) {
    FIELD(corners);
    FIELD(flipBackgroundH);
    FIELD(useSmoothPositioning);
    FIELD(instantUpdateOffset);
    FIELD(animationTime);
}

void UIBasicBubble::UpdatePositionAndCorner(Vector3 screenPos, ForceCornerPosition forceCornerPosition) {
    forcedCornerPosition = forceCornerPosition;
    pickedCorner = PickCorner(screenPos, forceCornerPosition);
    // Only the centred corners are shifted sideways, since their bubble spreads to both sides of
    // the point; the shift takes the tail along with it.
    const bool isCentered =
        pickedCorner == BubbleCornerDirection::BottomCenter || pickedCorner == BubbleCornerDirection::TopCenter;
    ApplyCornerIndex(screenPos, {isCentered ? ShiftOntoScreen(screenPos.x) : 0, 0, 0}, pickedCorner);
}

void UIBasicBubble::UpdatePositionAndCorner(Vector3 screenPos, Vector3 offsetForDownPosition) {
    UpdatePositionAndCorner(screenPos, ForceCornerPosition::Auto);
    // When an upper corner touches the point, the body lies below it.
    if (pickedCorner == BubbleCornerDirection::LeftUp || pickedCorner == BubbleCornerDirection::RightUp) {
        RootTransform()->SetPosition(RootTransform()->Position() + offsetForDownPosition);
    }
}

Vector2 UIBasicBubble::ScreenSize() const {
    const Vector2 size = RootTransform()->Size();
    const Vector3 scale = RootTransform()->LocalScale();
    return Vector2(size.x * scale.x, size.y * scale.y) * Canvas::ScaleFactorAt(*this);
}

Ref<RectTransform> UIBasicBubble::AnchorOf(BubbleCornerDirection corner) const {
    return corners[static_cast<int>(corner)]->rectTransform;
}

// Left and Right name the side of the bubble that touches the point, so Left makes it extend to
// the right; the vertical side is still chosen by room. With a limit of 1920 x 1080, a 300 x 100
// bubble, a tail of 20 and Auto at (1700, 500), 1700 + 300 passes 1920 while 500 + 100 + 20 stays
// under 1080, which gives RightDown.
BubbleCornerDirection UIBasicBubble::PickCorner(Vector3 screenPos, ForceCornerPosition request) const {
    using enum ForceCornerPosition;
    if (request != Auto && request != Left && request != Right) return GetDirectionByCorner(request);

    const Vector3 limit = MireUI::GetScreenBounds().Max();
    const float tail =
        Math::Abs(AnchorOf(BubbleCornerDirection::LeftDown)->LocalPosition().y) * Canvas::ScaleFactorAt(*this);
    const bool fitsAbove = screenPos.y + ScreenSize().y + tail < limit.y;
    const bool extendsRight = request == Auto ? screenPos.x + ScreenSize().x < limit.x : request == Left;
    if (extendsRight) return fitsAbove ? BubbleCornerDirection::LeftDown : BubbleCornerDirection::LeftUp;
    return fitsAbove ? BubbleCornerDirection::RightDown : BubbleCornerDirection::RightUp;
}

// The left edge of the screen is taken as 0 and is checked first. With a half width of 150 and a
// right limit of 1920, a centre at 100 gives 50, one at 1850 gives -80, and one at 960 gives 0.
float UIBasicBubble::ShiftOntoScreen(float centerX) const {
    const float halfWidth = ScreenSize().x / 2;
    if (centerX < halfWidth) return halfWidth - centerX;
    return Math::Min(0.0f, MireUI::GetScreenBounds().Max().x - (centerX + halfWidth));
}

Vector3 UIBasicBubble::TailTip() const { return AnchorOf(pickedCorner)->Position(); }

Vector3 UIBasicBubble::PositionFor(Vector3 screenPos, BubbleCornerDirection corner) const {
    // The corner's distance from the root does not depend on where the root is now, so this also
    // holds in the middle of a move. With the root at (500, 300), the corner at (480, 250) and the
    // point at (700, 400), the root goes to (720, 450).
    return screenPos - (AnchorOf(corner)->Position() - RootTransform()->Position());
}

void UIBasicBubble::ApplyCornerIndex(Vector3 screenPos, Vector3 offset, BubbleCornerDirection corner) {
    MoveTo(PositionFor(screenPos, corner) + offset);

    const Weak<UIBubbleCorner> chosen = corners[static_cast<int>(corner)];
    for (const Weak<UIBubbleCorner>& each : corners) each->GetSceneObject()->SetActive(each == chosen);
    if (Change(currentCorner, chosen)) OnCornerChanged();
}

void UIBasicBubble::MoveTo(Vector3 target) {
    // A move still running would go on pulling the root towards its old target.
    Tweens::Kill(move);
    const float squaredDistance = (target - RootTransform()->Position()).SqrMagnitude();
    // Short moves glide and long ones jump. With the default 400 and a scale factor of 1, a move
    // of 15 units (225 squared) is animated and one of 30 (900 squared) is not.
    if (useSmoothPositioning && squaredDistance <= instantUpdateOffset * Canvas::ScaleFactorAt(*this)) {
        move = Tweens::Move(RootTransform(), target, animationTime);
    } else {
        RootTransform()->SetPosition(target);
    }
}

BubbleCornerDirection UIBasicBubble::GetDirectionByCorner(ForceCornerPosition cornerPosition) {
    switch (cornerPosition) {
        case ForceCornerPosition::BottomCenter: return BubbleCornerDirection::BottomCenter;
        case ForceCornerPosition::BottomRight: return BubbleCornerDirection::RightDown;
        case ForceCornerPosition::TopCenter: return BubbleCornerDirection::TopCenter;
        case ForceCornerPosition::TopRight: return BubbleCornerDirection::RightUp;
        case ForceCornerPosition::TopLeft: return BubbleCornerDirection::LeftUp;
        // Besides BottomLeft, this takes in Auto, Left and Right, so the overstep and overlap
        // checks treat those three as LeftDown; PickCorner sorts them out before it calls here.
        default: return BubbleCornerDirection::LeftDown;
    }
}

Rect UIBasicBubble::HangingRectAt(Vector3 screenPos, ForceCornerPosition cornerPosition) const {
    const Vector3 position = PositionFor(screenPos, GetDirectionByCorner(cornerPosition));
    const Vector2 size = RootTransform()->WorldRect().Size();
    const Vector2 pivot = RootTransform()->Pivot();
    // The y is the top edge, unlike a rectangle that grows upwards. A root at (500, 300) with size
    // 200 x 100 and pivot (0.5, 0) gives x 400 and y 400, covering heights 300 to 400.
    return {{position.x - size.x * pivot.x, position.y + size.y * (1 - pivot.y)}, size};
}

bool UIBasicBubble::IsBubbleOverstepsScreen(Vector3 screenPosition, ForceCornerPosition cornerPosition) const {
    const Rect rect = HangingRectAt(screenPosition, cornerPosition);
    const Bounds screen = MireUI::GetScreenBounds();
    // The comparisons are strict, so a bubble that just touches an edge of the screen already
    // counts as overstepping.
    const bool fitsAcross = rect.x > screen.Min().x && rect.XMax() < screen.Max().x;
    const bool fitsUpright = rect.y - rect.height > screen.Min().y && rect.y < screen.Max().y;
    return !fitsAcross || !fitsUpright;
}

bool UIBasicBubble::IsBubbleOverlapsWithAnotherRects(Vector3 screenPosition, const List<Rect>& anotherRects,
                                                     ForceCornerPosition cornerPosition) const {
    return RectExtension::LCS_IsOverlapsWithAnyOthers(HangingRectAt(screenPosition, cornerPosition), anotherRects);
}

REFLECT(LabelSizeCalculator, Behaviour) { FIELD(label); }

// Sets the text in one shared label, so a LabelSizeCalculator must have been created beforehand.
// Font, font size and reading direction are what it takes over from the reference label; other
// settings stay those of the shared label. The width is set before measuring because line breaks,
// and with them the height, depend on it.
Vector2 LabelSizeCalculator::CalculateFitVector(const Ref<TextLabel>& refLabel, const std::string& text,
                                                float maxWidth) {
    const Ref<TextLabel> label = instance->label;
    label->SetFont(refLabel->GetFont());
    label->SetFontSize(refLabel->FontSize());
    label->SetRightToLeft(refLabel->IsRightToLeft());
    label->SetText(text);
    label->GetRectTransform()->SetSize(Axis::Horizontal, maxWidth);
    const Vector2 size = label->RenderedSize();
    return {Math::Min(maxWidth, size.x), size.y};
}

float LabelSizeCalculator::CalculateFitWidth(const Ref<TextLabel>& refLabel, const std::string& text, float maxWidth) {
    return CalculateFitVector(refLabel, text, maxWidth).x;
}

}  // namespace hollowmere
