/*
 * Moves a point over the map by the stick and keeps a separate frame on the point or on a
 * milestone. Each frame the cursor works out its speed, redirects a running glide, moves and
 * clamps the point, and places the frame last, so that it sees the new position. The milestone
 * handler starts the animations through DoAnimationTo and reports entry and exit to the map
 * window. Two flags tell whether the frame's move and size tweens still run.
 */
#include "game/ui/windows/character/map/MapVirtualCursor.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/map/UIMapMilestone.h"

namespace hollowmere {

REFLECT(MapVirtualCursor, BaseVirtualCursor) {
    FIELD(frame);
    FIELD(animationDuration);
    FIELD(animationEase);
}

REFLECT(UIMapMilestoneVirtualCursorEventHandler, BaseVirtualCursorEventHandler) { FIELD(mapMilestone); }

namespace {

constexpr float MOVING_SQR = 9.9999994e-11f;
// Compared with a squared distance, so it stands for about 0.032 units.
constexpr float RETARGET_SQR = 0.001f;

Vector2 Flat(Vector3 point) { return {point.x, point.y}; }

}  // namespace

void MapVirtualCursor::OnCreate() {
    BaseVirtualCursor::OnCreate();
    // DoAnimationTo gives the frame this size again when it lets a milestone go, so it is read
    // before a size tween can change it.
    if (const Ref<RectTransform> shown = frame) initialCursorSizeDelta = shown->SizeDelta();
    currentPos = GetTransform()->Position();
}

void MapVirtualCursor::OnFrame() {
    const Vector2 direction = MireInput::GetDirection();
    AccelerateSpeed(direction.SqrMagnitude() >= MOVING_SQR);
    const float speed = GetSpeed();
    // Taken before clamping: at the edge of the bounds it still tells how far the stick asked to
    // go.
    desiredMovementDelta = direction * speed;
    FollowScrollingSnapTarget();
    // The half size is measured anew each frame, because the size tween may be changing the frame
    // and with it the margin to the bounds.
    const Vector2 target =
        ClampWithCursorSize(Flat(GetTransform()->Position()) + direction * speed, GetCursorHalfSizeWorld());
    currentPos = {target.x, target.y, zPosition};
    GetTransform()->SetPosition(currentPos);
    PlaceFrame();
}

// A milestone scrolls with the map while the frame glides onto it: the glide goes on to where it is now.
void MapVirtualCursor::FollowScrollingSnapTarget() {
    const Ref<RectTransform> target = snapTarget;
    const Ref<RectTransform> shown = frame;
    if (!target || !shown || !isMoveTweenActive || !moveTween) return;
    const Vector3 goal = target->GetTransform()->Position();
    if ((goal - GetTransform()->Position()).SqrMagnitude() <= RETARGET_SQR) return;
    // The new tween gets just the time that the old one had left, so redirecting does not lengthen
    // the glide: a 0.3 second glide redirected after 0.1 goes on for 0.2.
    const float remaining = Math::Max(0.0f, moveTween->Duration() - moveTween->Elapsed());
    moveTween->Kill();
    moveTween = Tweens::Move(shown->GetTransform(), goal, remaining)->SetEase(animationEase);
    // The snap target stays set after the glide, and PlaceFrame then holds the frame on it as the
    // map scrolls.
    moveTween->OnComplete({this, [this] { isMoveTweenActive = false; }});
}

void MapVirtualCursor::PlaceFrame() {
    const Ref<RectTransform> shown = frame;
    if (!shown) return;
    const Ref<RectTransform> target = snapTarget;
    // While a tween runs towards a target, the tweens own the frame, and placing it here would
    // make it jump to the goal. Without a target the frame goes to the point.
    if (IsTweening() && target) return;
    shown->GetTransform()->SetPosition(target ? target->GetTransform()->Position() : currentPos);
}

void MapVirtualCursor::SetPosition(float x, float y, float z) {
    // The glide and its target are dropped first, or they would pull the frame away from the
    // position set here. The position is taken unclamped; the next OnFrame brings it inside the
    // bounds.
    ResetMoveAnimationState();
    currentPos = {x, y, z};
    GetTransform()->SetPosition(currentPos);
    if (const Ref<RectTransform> shown = frame) shown->GetTransform()->SetPosition(currentPos);
}

void MapVirtualCursor::DoAnimationTo(Ref<RectTransform> rect) {
    const Ref<RectTransform> shown = frame;
    if (!shown) {
        // With no frame to animate, the flags must not stay set, or IsTweening would report a
        // glide that nothing finishes.
        ResetAnimationState();
        return;
    }
    snapTarget = rect;
    // Old tweens are ended before the new ones start, so that two do not drive the same frame.
    if (moveTween) moveTween->Kill();
    if (sizeTween) sizeTween->Kill();
    const Vector3 goalPosition = rect ? rect->GetTransform()->Position() : currentPos;
    const Vector2 goalSize = rect ? rect->SizeDelta() : initialCursorSizeDelta;
    const bool returning = !rect;
    moveTween = Tweens::Move(shown->GetTransform(), goalPosition, animationDuration)->SetEase(animationEase);
    moveTween->OnComplete({this, [this, returning] {
                               isMoveTweenActive = false;
                               if (returning) snapTarget = {};
                           }});
    sizeTween = Tweens::SizeDelta(shown, goalSize, animationDuration)->SetEase(animationEase);
    sizeTween->OnComplete({this, [this] { isSizeTweenActive = false; }});
    isMoveTweenActive = true;
    isSizeTweenActive = true;
}

void MapVirtualCursor::ResetMoveAnimationState() {
    if (moveTween) moveTween->Kill();
    moveTween = nullptr;
    snapTarget = {};
    isMoveTweenActive = false;
}

void MapVirtualCursor::ResetAnimationState() {
    ResetMoveAnimationState();
    if (sizeTween) sizeTween->Kill();
    sizeTween = nullptr;
    isSizeTweenActive = false;
}

// Speed per second turned into this frame's step: 600 at a scale of 2 and a frame of 1/60 second
// gives 20.
float MapVirtualCursor::GetSpeed() const { return currentSpeed * MireUI::ScaleFactor() * Time::DeltaTime(); }

Vector2 MapVirtualCursor::GetCursorHalfSizeWorld() const {
    const Ref<RectTransform> shown = frame;
    if (!shown) return {};
    cornersBuffer = shown->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their differences are the full width and height.
    // Without a frame the half size is 0 and the point may reach the very edge.
    return {Math::Abs(cornersBuffer[2].x - cornersBuffer[0].x) / 2,
            Math::Abs(cornersBuffer[2].y - cornersBuffer[0].y) / 2};
}

Vector4 MapVirtualCursor::GetSides() const {
    const Ref<RectTransform> bounds = boundsRect;
    if (!bounds) return {};
    const std::array<Vector3, 4> corners = bounds->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Per axis: inside the bounds by half the frame, or on the bounds' middle line where the frame does not fit.
Vector2 MapVirtualCursor::ClampWithCursorSize(Vector2 target, Vector2 half) const {
    if (!boundsRect) return target;
    const Vector4 sides = GetSides();
    const auto clampAxis = [](float value, float low, float high, float halfSize) {
        // Bounds of 0 to 100 with a half size of 10 keep the value within 10 to 90. A half size of
        // 60 would ask for 60 to 40, an empty range, so the middle, 50, is used.
        if (low + halfSize <= high - halfSize) return Math::Clamp(value, low + halfSize, high - halfSize);
        return (low + high) / 2;
    };
    return {clampAxis(target.x, sides.x, sides.z, half.x), clampAxis(target.y, sides.y, sides.w, half.y)};
}

// The milestone receiver

void UIMapMilestoneVirtualCursorEventHandler::OnCreate() {
    BaseVirtualCursorEventHandler::OnCreate();
    // A milestone already assigned is kept; the parent is searched just to fill the gap.
    if (mapMilestone) return;
    const Ref<Transform> parent = GetTransform()->Parent();
    if (parent) mapMilestone = parent->GetComponent<UIMapMilestone>();
}

void UIMapMilestoneVirtualCursorEventHandler::OnSelect(Ref<BaseVirtualCursor> cursor) {
    const Ref<UIMapMilestone> milestone = mapMilestone;
    if (!milestone || !milestone->IsInteractable()) return;
    // A cursor of another type starts no frame animation here, but the window still hears of the
    // milestone.
    if (const Ref<MapVirtualCursor> mapCursor = As<MapVirtualCursor>(cursor))
        mapCursor->DoAnimationTo(milestone->NavigationRect());
    if (const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>()) window->OnEnterMapMilestone(milestone);
}

void UIMapMilestoneVirtualCursorEventHandler::OnDeselect(Ref<BaseVirtualCursor> cursor) {
    const Ref<UIMapMilestone> milestone = mapMilestone;
    if (!milestone || !milestone->IsInteractable()) return;
    // The null rectangle clears the snap target and sends the frame back to its initial size.
    if (const Ref<MapVirtualCursor> mapCursor = As<MapVirtualCursor>(cursor)) mapCursor->DoAnimationTo(nullptr);
    if (const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>()) window->OnExitMapMilestone(milestone);
}

}  // namespace hollowmere
