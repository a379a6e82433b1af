#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace MirelightTechnology {

class GamepadNavigationController;
class GamepadNavigationItem;
class MireWidgetBase;

// Lets the arrow keys scroll the view of its object while its window is on top. While the keys move a focus in that
// window they are the focus's, and the view follows the focus instead.
class KeyboardScrollRect : public Behaviour {
public:
    float scrollSpeed = 500;  // canvas units a second
    bool useUnscaledTime = false;

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<MireWidgetBase> FindOwnerWindow() const;
    bool CanProcessInput() const;
    bool KeysMoveAFocus() const;
    Vector2 ReadInput() const;
    void Scroll(Axis axis, float distance);

    Weak<ScrollRect> scrollRect;
    Weak<MireWidgetBase> ownerWindow;
    Weak<GamepadNavigationController> navigation;
};

// Takes the wheel over from the scroll view of its object, and turns each notch into a glide.
class SmoothMouseWheelScroll : public Behaviour, public IScrollHandler, public IBeginDragHandler {
public:
    static Ref<SmoothMouseWheelScroll> Ensure(const Ref<ScrollRect>& target,
                                              std::optional<float> wheelSensitivity = {});
    // One notch moves one item.
    static Ref<SmoothMouseWheelScroll> EnsureForItem(const Ref<ScrollRect>& target, float itemSize);
    static Ref<SmoothMouseWheelScroll> EnsureForItem(const Ref<ScrollRect>& target, const Ref<Component>& item,
                                                     float fallbackItemSize);

    void ApplyWheelSensitivity(float sensitivity);
    void OnScroll(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;

    float wheelSmoothTime = 0.1f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void ClearSmoothing();
    void Glide(float seconds);
    Vector2 NextStep(float seconds) const;

    Weak<ScrollRect> scrollRect;
    std::optional<float> cachedScrollSensitivity;
    Vector2 remainingWheelOffset;
    Vector2 lastAppliedContentPosition;
    bool receivedWheelThisFrame = false;
};

enum class AutoScrollTargetType { Center, NearestVisiblePosition };

// Keeps the focused item of the scroll view of its object in view.
class AutoScroll : public Behaviour {
public:
    // For a list built in code: the content whose items it keeps in view, and the controller whose focus it follows.
    void Follow(const Ref<RectTransform>& listContent, const Ref<GamepadNavigationController>& controller);
    void ScrollToItem(const Ref<GamepadNavigationItem>& item);
    bool IsItemInsideContent(const Ref<GamepadNavigationItem>& item) const;

    bool IsNextAutoscrollInstant() const { return isNextAutoscrollInstant; }
    bool SkipNextAutoscroll() const { return skipNextAutoscroll; }
    void SetSkipNextAutoscroll(bool value) { skipNextAutoscroll = value; }

private:
    REFLECTED(AutoScroll);
    void OnCreate() override;

    void OnFocusedItemChanged(Ref<GamepadNavigationItem> item);
    void ScrollTo(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, bool instantly) const;

    Weak<RectTransform> content;
    AutoScrollTargetType autoScrollTargetType = AutoScrollTargetType::Center;
    float borderOffset = 0;
    float autoScrollTime = 0.3f;
    Weak<GamepadNavigationController> gamepadController;  // the nearest one above, unless set
    Axis direction = Axis::Vertical;
    bool isNextAutoscrollInstant = false;
    bool skipNextAutoscroll = false;
};

}  // namespace MirelightTechnology
