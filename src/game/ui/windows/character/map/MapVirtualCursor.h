#pragma once

#include <array>

#include "engine/animation/Ease.h"
#include "game/ui/framework/input/VirtualCursor.h"

namespace engine {
class RectTransform;
class Tween;
}  // namespace engine

namespace hollowmere {

class UIMapMilestone;

// The pad's pointer on the map: a point that the movement stick drives across the map's viewport, and a frame
// around it that glides onto a milestone the point enters and back when it leaves.
class MapVirtualCursor : public BaseVirtualCursor {
public:
    void SetPosition(float x, float y, float z);
    void SetBoundsRect(Ref<RectTransform> bounds) { boundsRect = std::move(bounds); }
    // Onto the rectangle, or back to the point for none.
    void DoAnimationTo(Ref<RectTransform> rect);
    void ResetMoveAnimationState();
    void ResetAnimationState();
    bool IsTweening() const { return isMoveTweenActive || isSizeTweenActive; }

    float GetSpeed() const override;
    float CurrentFrameSpeed() const { return GetSpeed(); }
    Vector2 GetCursorHalfSizeWorld() const;
    Vector2 ClampWithCursorSize(Vector2 target, Vector2 halfSize) const;
    // Left, bottom, right and top of the bounds in world space; all 0 without bounds.
    Vector4 GetSides() const;
    void CalculateBounds() override {}

    Vector2 DesiredMovementDelta() const { return desiredMovementDelta; }
    Vector3 CurrentPos() const { return currentPos; }
    Ref<RectTransform> SnapTarget() const { return snapTarget; }
    Ref<RectTransform> Frame() const { return frame; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    REFLECTED(MapVirtualCursor);

    void FollowScrollingSnapTarget();
    void PlaceFrame();

    static inline std::array<Vector3, 4> cornersBuffer{};
    Weak<RectTransform> frame;
    Vector2 initialCursorSizeDelta;
    Ref<Tween> moveTween;
    Ref<Tween> sizeTween;
    float animationDuration = 0.3f;  // seconds
    Ease animationEase = Ease::OutQuart;
    Weak<RectTransform> snapTarget;
    Weak<RectTransform> boundsRect;
    Vector3 currentPos;
    Vector2 desiredMovementDelta;
    bool isMoveTweenActive = false;
    bool isSizeTweenActive = false;
};

// Turns the map cursor's touches on a milestone marker into the map window's selection.
class UIMapMilestoneVirtualCursorEventHandler : public BaseVirtualCursorEventHandler {
public:
    void OnSelect(Ref<BaseVirtualCursor> cursor) override;
    void OnDeselect(Ref<BaseVirtualCursor> cursor) override;

protected:
    void OnCreate() override;

private:
    REFLECTED(UIMapMilestoneVirtualCursorEventHandler);

    Weak<UIMapMilestone> mapMilestone;
};

}  // namespace hollowmere
