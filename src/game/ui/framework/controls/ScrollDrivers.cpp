/*
 * Moves a scroll view in three ways: by held keys, by the mouse wheel and by following the gamepad
 * focus. Keys and wheel write the position themselves, a little each frame, and first kill any
 * tween on the view so that two movers do not pull at it together. Focus scrolling hands the move
 * to UIExtensions instead. The wheel part gathers distance in OnScroll and spends it in
 * OnAfterFrame, where it also compares the content's position with the one it last left, to notice
 * that something else moved the view.
 */
#include "game/ui/framework/controls/ScrollDrivers.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"

namespace MirelightTechnology {

namespace {

// A longer frame glides as if it had lasted this long, so a hitch does not use up most of the
// distance in one jump. With a smooth time of 0.1, a 0.2 second frame would cover 86% of the rest;
// capped, it covers 39%.
constexpr float WheelDeltaTimeCap = 0.05f;
constexpr float WheelFinishEpsilon = 0.05f;
constexpr float WheelMinFinishSpeed = 220;
// Compared with a squared length, so the real threshold is 0.5 units: a drift of 0.4 is ignored
// and one of 0.6 counts as a move by others.
constexpr float ExternalMoveSqrThreshold = 0.25f;
constexpr float MIN_SMOOTH_TIME = 0.04f;
constexpr float MIN_SCROLLABLE_LENGTH = 0.01f;

// Views with another movement type are left alone, since they may go past their ends. An axis that
// does not scroll is not written either.
void ClampToEnds(ScrollRect& scrollRect) {
    if (scrollRect.MovementType() != ScrollMovement::Clamped) return;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const bool scrolls = axis == Axis::Horizontal ? scrollRect.Horizontal() : scrollRect.Vertical();
        if (scrolls) scrollRect.SetNormalizedPosition(axis, Math::Clamp01(scrollRect.NormalizedPosition(axis)));
    }
}

// Opposite keys held together cancel out to 0.
float KeyAxis(GameKey positive, GameKey negative) { return MireInput::GetKey(positive) - MireInput::GetKey(negative); }

}  // namespace

REFLECT(KeyboardScrollRect, Behaviour) {
    FIELD(scrollSpeed);
    FIELD(useUnscaledTime);
}

// The lookups run on every enable, so an object moved under another window picks up its new owner
// the next time it is enabled.
void KeyboardScrollRect::OnEnable() {
    scrollRect = GetComponent<ScrollRect>();
    ownerWindow = FindOwnerWindow();
    navigation = GetComponentInParent<GamepadNavigationController>(Inactive::Include);
}

// Widgets without a Canvas on their own object are passed over, so a panel nested in a window is
// not taken for the window. Without a match, CanProcessInput refuses all input.
Ref<MireWidgetBase> KeyboardScrollRect::FindOwnerWindow() const {
    return GetComponentsInParent<MireWidgetBase>(Inactive::Include).Find([](const Ref<MireWidgetBase>& widget) {
        return static_cast<bool>(widget->GetComponent<Canvas>());
    });
}

bool KeyboardScrollRect::CanProcessInput() const {
    if (!MireInput::IsInitialized() || MireInput::IsGamepadActive()) return false;
    if (!ownerWindow || !MireWindowsStackController::IsWindowOnTop(ownerWindow)) return false;
    // Content is checked here because Scroll uses it without a check of its own.
    return scrollRect && scrollRect->IsActiveAndEnabled() && scrollRect->Content() && !KeysMoveAFocus();
}

bool KeyboardScrollRect::KeysMoveAFocus() const {
    return navigation && navigation->IsEnabled() && navigation->FocusedItem();
}

Vector2 KeyboardScrollRect::ReadInput() const {
    const Vector2 input(scrollRect->Horizontal() ? KeyAxis(GameKey::Right, GameKey::Left) : 0,
                        scrollRect->Vertical() ? KeyAxis(GameKey::Up, GameKey::Down) : 0);
    // Normalizing keeps a diagonal as fast as a straight move: (1, 1) becomes about (0.71, 0.71).
    return input.Normalized();
}

void KeyboardScrollRect::OnFrame() {
    if (!CanProcessInput()) return;
    const Vector2 input = ReadInput();
    const float step = scrollSpeed * (useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // With scaled time a paused game gives a step of 0 and the keys do nothing; useUnscaledTime
    // lets them work during a pause.
    if (input == Vector2::ZERO || !std::isfinite(step) || step <= 0) return;

    // Leftover inertia or a running tween would go on moving the view against the keys.
    scrollRect->StopMovement();
    Tweens::Kill(scrollRect);
    Scroll(Axis::Horizontal, input.x * step);
    Scroll(Axis::Vertical, input.y * step);
    ClampToEnds(*scrollRect);
}

// Turns canvas units into a share of the hidden length. With content of 1500 in a viewport of 500,
// 1000 is hidden, so a distance of 8 moves the normalized position by 0.008. Content that fits has
// nothing to scroll and would mean dividing by zero or less.
void KeyboardScrollRect::Scroll(Axis axis, float distance) {
    const float hidden = Along(scrollRect->Content()->Size() - scrollRect->Viewport()->Size(), axis);
    if (distance == 0 || hidden <= MIN_SCROLLABLE_LENGTH) return;
    const float position = scrollRect->NormalizedPosition(axis) + distance / hidden;
    if (std::isfinite(position)) scrollRect->SetNormalizedPosition(axis, position);
}

REFLECT(SmoothMouseWheelScroll, Behaviour) { FIELD(wheelSmoothTime); }

Ref<SmoothMouseWheelScroll> SmoothMouseWheelScroll::Ensure(const Ref<ScrollRect>& target,
                                                           std::optional<float> wheelSensitivity) {
    if (!target) return {};
    // Set before the component is added, because OnEnable takes the view's sensitivity when it has
    // none cached. A component that was there already gets the value from ApplyWheelSensitivity
    // below, which also sets an active view back to 0.
    if (wheelSensitivity) target->SetScrollSensitivity(*wheelSensitivity);
    const auto smoothing = target->GetSceneObject()->GetOrAddComponent<SmoothMouseWheelScroll>();
    if (wheelSensitivity) smoothing->ApplyWheelSensitivity(*wheelSensitivity);
    return smoothing;
}

Ref<SmoothMouseWheelScroll> SmoothMouseWheelScroll::EnsureForItem(const Ref<ScrollRect>& target, float itemSize) {
    // An offset is the wheel delta times the sensitivity, so using the item's size as the
    // sensitivity makes a delta of 1 travel one item.
    return Ensure(target, Math::Max(itemSize, 0.0f));
}

Ref<SmoothMouseWheelScroll> SmoothMouseWheelScroll::EnsureForItem(const Ref<ScrollRect>& target,
                                                                  const Ref<Component>& item, float fallbackItemSize) {
    const Ref<RectTransform> rect = item ? RectTransform::Of(item) : nullptr;
    if (!rect) return EnsureForItem(target, fallbackItemSize);

    // The width counts only for a view that scrolls sideways alone; one that scrolls both ways
    // uses the height.
    const Axis axis = target && target->Horizontal() && !target->Vertical() ? Axis::Horizontal : Axis::Vertical;
    float size = Along(rect->Size(), axis);
    // A size of 1 or less is taken as not laid out, and the size delta is tried next: a size of 0
    // with a delta of -80 gives 80. If that is no larger than 1 either, the fallback is used.
    if (size <= 1) size = Math::Abs(Along(rect->SizeDelta(), axis));
    return EnsureForItem(target, size > 1 ? size : fallbackItemSize);
}

void SmoothMouseWheelScroll::ApplyWheelSensitivity(float sensitivity) {
    cachedScrollSensitivity = sensitivity;
    // The view's own sensitivity is 0 while this component is active, or the view would scroll for
    // the same notch as well. The real value lives in the cache.
    if (IsActiveAndEnabled() && scrollRect) scrollRect->SetScrollSensitivity(0);
}

void SmoothMouseWheelScroll::OnEnable() {
    ClearSmoothing();
    scrollRect = GetComponent<ScrollRect>();
    if (!scrollRect) return;
    // A cached value wins over the view's, so a sensitivity applied while this was disabled takes
    // effect now.
    ApplyWheelSensitivity(cachedScrollSensitivity.value_or(scrollRect->ScrollSensitivity()));
    if (scrollRect->Content()) lastAppliedContentPosition = scrollRect->Content()->AnchoredPosition();
}

void SmoothMouseWheelScroll::OnDisable() {
    ClearSmoothing();
    // Gives the sensitivity back, so the view handles the wheel by itself while this is disabled.
    if (scrollRect && cachedScrollSensitivity) scrollRect->SetScrollSensitivity(*cachedScrollSensitivity);
}

void SmoothMouseWheelScroll::ClearSmoothing() {
    remainingWheelOffset = {};
    receivedWheelThisFrame = false;
}

void SmoothMouseWheelScroll::OnBeginDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Left) ClearSmoothing();
}

void SmoothMouseWheelScroll::OnScroll(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !scrollRect || !scrollRect->IsActiveAndEnabled()) return;

    // A view with one axis follows whichever way the wheel was turned more.
    Vector2 move(event.scrollDelta.x, -event.scrollDelta.y);
    // Turning (2, -1) gives a move of (2, 1), and a vertical view then travels 2 along its own
    // axis. On a tie the view's own axis is kept.
    if (scrollRect->Vertical() && !scrollRect->Horizontal()) {
        move = {0, Math::Abs(move.x) > Math::Abs(move.y) ? move.x : move.y};
    } else if (scrollRect->Horizontal() && !scrollRect->Vertical()) {
        move = {Math::Abs(move.x) < Math::Abs(move.y) ? move.y : move.x, 0};
    }
    // Adds to what is left, so quick notches build up: two of 40 units during one glide queue up
    // to 80, less what has been covered.
    remainingWheelOffset += move * cachedScrollSensitivity.value_or(1);
    // Tells OnAfterFrame to ignore drift this frame. A tween killed below may already have moved
    // the content, and that must not cancel the new notch.
    receivedWheelThisFrame = true;
    Tweens::Kill(scrollRect);
}

void SmoothMouseWheelScroll::OnAfterFrame() {
    if (!scrollRect || !scrollRect->Content()) {
        ClearSmoothing();
        return;
    }
    const Vector2 drift = scrollRect->Content()->AnchoredPosition() - lastAppliedContentPosition;
    const bool wasMovedByOthers = !receivedWheelThisFrame && drift.SqrMagnitude() > ExternalMoveSqrThreshold;
    if (wasMovedByOthers || remainingWheelOffset.Magnitude() <= WheelFinishEpsilon) {
        // When something else moved the content, the rest of the glide is dropped instead of
        // fighting it. A remainder too small to see ends here too.
        remainingWheelOffset = {};
    } else if (Time::UnscaledDeltaTime() > 0) {
        Glide(Math::Min(Time::UnscaledDeltaTime(), WheelDeltaTimeCap));
    }
    // Read after the glide, so that the component's own step is not taken for an outside move next
    // frame.
    lastAppliedContentPosition = scrollRect->Content()->AnchoredPosition();
    receivedWheelThisFrame = false;
}

void SmoothMouseWheelScroll::Glide(float seconds) {
    const Ref<RectTransform> content = scrollRect->Content();
    const Vector2 start = content->AnchoredPosition();
    const Vector2 step = NextStep(seconds);
    content->SetAnchoredPosition(start + step);
    ClampToEnds(*scrollRect);
    // The planned step is subtracted, not the distance really moved, which clamping may have cut
    // short.
    remainingWheelOffset -= step;

    const Vector2 moved = content->AnchoredPosition() - start;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const bool hitTheEnd =
            Math::Abs(Along(step, axis)) > WheelFinishEpsilon && Math::Abs(Along(moved, axis)) <= WheelFinishEpsilon;
        // At an end the leftover distance is thrown away for that axis. Otherwise 100 units queued
        // against the bottom would have to be cancelled before turning the wheel back had any
        // effect.
        if (hitTheEnd) Along(remainingWheelOffset, axis) = 0;
    }
}

// Covers a fixed share of the rest for a given time, with a minimum speed so the tail does not
// crawl. At 0.016 seconds and a smooth time of 0.1, the minimum is 3.52: with 100 left the step is
// about 14.8, with 10 left the eased 1.5 is raised to 3.52, and with 3 left it takes all 3.
Vector2 SmoothMouseWheelScroll::NextStep(float seconds) const {
    const float remaining = remainingWheelOffset.Magnitude();
    const float least = seconds * WheelMinFinishSpeed;
    if (remaining <= least) return remainingWheelOffset;
    const float eased = remaining * (1 - Math::Exp(-seconds / Math::Max(wheelSmoothTime, MIN_SMOOTH_TIME)));
    return remainingWheelOffset * (Math::Max(least, eased) / remaining);
}

REFLECT_ENUM(AutoScrollTargetType);

REFLECT(AutoScroll, Behaviour) {
    FIELD(content);
    FIELD(autoScrollTargetType);
    FIELD(borderOffset);
    FIELD(autoScrollTime);
    FIELD(gamepadController);
    FIELD(direction);
}

void AutoScroll::OnCreate() {
    if (!gamepadController) gamepadController = GetComponentInParent<GamepadNavigationController>(Inactive::Include);
    if (gamepadController && GetComponent<ScrollRect>()) {
        gamepadController->OnFocusedItemChanged.Add(this, &AutoScroll::OnFocusedItemChanged);
    }
}

void AutoScroll::Follow(const Ref<RectTransform>& listContent, const Ref<GamepadNavigationController>& controller) {
    content = listContent;
    // The old controller must be let go before the field is overwritten. Calling this again with
    // the same controller therefore leaves one subscription, and passing null stops the following.
    if (gamepadController) gamepadController->OnFocusedItemChanged.Remove(this, &AutoScroll::OnFocusedItemChanged);
    gamepadController = controller;
    if (controller) controller->OnFocusedItemChanged.Add(this, &AutoScroll::OnFocusedItemChanged);
}

void AutoScroll::OnFocusedItemChanged(Ref<GamepadNavigationItem> item) {
    // The skip is used up by the next focus change, whatever item that brings, even none.
    if (!std::exchange(skipNextAutoscroll, false)) ScrollToItem(item);
}

bool AutoScroll::IsItemInsideContent(const Ref<GamepadNavigationItem>& item) const {
    // Starting from the parent keeps the content object from counting as an item of itself. The
    // item must not be null; ScrollToItem checks that first.
    const Ref<Transform> parent = item->GetTransform()->Parent();
    return parent && parent->IsChildOf(content);
}

void AutoScroll::ScrollToItem(const Ref<GamepadNavigationItem>& item) {
    if (!item || item->ignoreScroll || !IsItemInsideContent(item)) return;
    const bool instantly = std::exchange(isNextAutoscrollInstant, false);
    const Ref<ScrollRect> scrollRect = GetComponent<ScrollRect>();
    if (scrollRect->IsEnabled()) ScrollTo(scrollRect, item->GetRectTransform(), instantly);
}

void AutoScroll::ScrollTo(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, bool instantly) const {
    // A new focus replaces a scroll still under way, so fast navigation does not leave two tweens
    // on one view.
    Tweens::Kill(scrollRect);
    if (autoScrollTargetType == AutoScrollTargetType::NearestVisiblePosition) {
        UIExtensions::ScrollToVisiblePosition(scrollRect, target, direction, borderOffset * MireUI::ScaleFactor(),
                                              instantly ? 0 : autoScrollTime, true);
    } else if (autoScrollTargetType != AutoScrollTargetType::Center) {
        throw ArgumentOutOfRangeException(Format("Unhandled value [{0}]", autoScrollTargetType));
    } else if (instantly) {
        UIExtensions::ScrollToTargetInstant(scrollRect, target, direction);
    } else {
        UIExtensions::ScrollToTarget(scrollRect, target, direction, autoScrollTime, true);
    }
}

}  // namespace MirelightTechnology
