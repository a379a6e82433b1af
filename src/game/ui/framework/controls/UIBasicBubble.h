#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class LayoutElement;
class TextLabel;
class Tween;
}  // namespace engine

namespace hollowmere {

// The corner of a bubble that touches its point.
enum class BubbleCornerDirection { LeftUp, LeftDown, RightUp, RightDown, BottomCenter, TopCenter };

enum class ForceCornerPosition {
    Auto,
    Right,
    Left,
    BottomCenter,
    BottomRight,
    BottomLeft,
    TopCenter,
    TopRight,
    TopLeft
};

class UIBubbleCorner : public Behaviour {
public:
    Weak<RectTransform> rectTransform;
    Weak<Image> customImage;
    Weak<Image> customImage2;
    Weak<TextLabel> customText;
};

// A bubble that points at a place on the screen with whichever corner keeps it in view.
class UIBasicBubble : public UIBehaviour {
public:
    virtual void UpdatePositionAndCorner(Vector3 screenPos,
                                         ForceCornerPosition forceCornerPosition = ForceCornerPosition::Auto);
    // The offset is added when the bubble hangs below the point.
    virtual void UpdatePositionAndCorner(Vector3 screenPos, Vector3 offsetForDownPosition);
    void ApplyCornerIndex(Vector3 screenPos, Vector3 offset, BubbleCornerDirection corner);

    Ref<RectTransform> RootTransform() const { return GetRectTransform(); }
    BubbleCornerDirection PickedCorner() const { return pickedCorner; }
    // Where the tip of the shown corner's tail touches the screen: the point the bubble explains.
    Vector3 TailTip() const;

    static BubbleCornerDirection GetDirectionByCorner(ForceCornerPosition cornerPosition);
    bool IsBubbleOverstepsScreen(Vector3 screenPosition, ForceCornerPosition cornerPosition) const;
    // The rectangles hang down from their y.
    bool IsBubbleOverlapsWithAnotherRects(Vector3 screenPosition, const List<Rect>& anotherRects,
                                          ForceCornerPosition cornerPosition) const;

protected:
    virtual void OnCornerChanged() {}
    // Where the root stands when that corner touches the point.
    Vector3 PositionFor(Vector3 screenPos, BubbleCornerDirection corner) const;

    List<Weak<UIBubbleCorner>> corners;  // all six, by BubbleCornerDirection
    bool flipBackgroundH = false;
    bool useSmoothPositioning = false;
    float instantUpdateOffset = 400;  // the squared length of the longest move that is animated
    float animationTime = 0.2f;
    Weak<UIBubbleCorner> currentCorner;
    BubbleCornerDirection pickedCorner = BubbleCornerDirection::LeftUp;
    ForceCornerPosition forcedCornerPosition = ForceCornerPosition::Auto;

private:
    REFLECTED(UIBasicBubble);

    Vector2 ScreenSize() const;
    Ref<RectTransform> AnchorOf(BubbleCornerDirection corner) const;
    BubbleCornerDirection PickCorner(Vector3 screenPos, ForceCornerPosition request) const;
    float ShiftOntoScreen(float centerX) const;
    Rect HangingRectAt(Vector3 screenPos, ForceCornerPosition cornerPosition) const;
    void MoveTo(Vector3 target);

    Ref<Tween> move;
};

// Measures a text as another label would set it.
class LabelSizeCalculator : public Behaviour {
public:
    static Vector2 CalculateFitVector(const Ref<TextLabel>& refLabel, const std::string& text, float maxWidth);
    static float CalculateFitWidth(const Ref<TextLabel>& refLabel, const std::string& text, float maxWidth);

private:
    REFLECTED(LabelSizeCalculator);
    void OnCreate() override { instance = this; }

    static inline Weak<LabelSizeCalculator> instance;
    Weak<TextLabel> label;
};

}  // namespace hollowmere
