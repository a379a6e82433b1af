/*
 * Once per call, `Dispatch` finds the topmost object under the mouse, updates hovering, then takes
 * each button through press, drag and release, and lastly sends the wheel. Each button keeps its
 * own gesture, while the hover chain, the selection and the two switches are shared by all of
 * them. Handlers run in the middle of this and may call back in to select something or switch the
 * pointer off, so state is mostly changed before a handler hears of it.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/DevGui.h"
#include "engine/ui/Graphic.h"

namespace engine::EventSystem {
namespace {

constexpr float DRAG_THRESHOLD = 10;  // pixels
constexpr float MULTI_CLICK_SECONDS = 0.3f;

// What one mouse button is in the middle of.
struct Gesture {
    // The click target is kept apart from `event.pressedObject`, since the nearest object that
    // takes clicks may be an ancestor of the one that takes the press.
    KeyCode key;
    PointerEvent event;
    Weak<SceneObject> clickTarget;
    Weak<SceneObject> lastPressed;
    float lastPressTime = 0;
};

using Gestures = std::array<Gesture, 3>;

Gestures NoGestures() {
    return {{{KeyCode::Mouse0, {.button = PointerButton::Left}},
             {KeyCode::Mouse1, {.button = PointerButton::Right}},
             {KeyCode::Mouse2, {.button = PointerButton::Middle}}}};
}

Gestures gestures = NoGestures();
List<Weak<SceneObject>> hovered;  // the topmost object, then its ancestors
Weak<SceneObject> selected;
bool isPointerEnabled = true;
bool isHoverAside = false;

Ref<SceneObject> ParentOf(const Ref<SceneObject>& object) {
    const Ref<Transform> parent = object->GetTransform()->Parent();
    return parent ? parent->GetSceneObject() : nullptr;
}

// Starts at the object itself and climbs through its parents; the result is null when none of them
// handles the event, which `Send` accepts.
template <class Handler>
Ref<SceneObject> NearestHandler(Ref<SceneObject> object) {
    while (object && !object->Handles<Handler>()) object = ParentOf(object);
    return object;
}

// The event is a copy, since a handler may end the gesture that it came from.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
    if (object) object->Notify<Handler>([&](Handler& handler) { (handler.*method)(event); });
}

void Hover(const Ref<SceneObject>& topmost) {
    List<Weak<SceneObject>> chain;
    for (Ref<SceneObject> object = topmost; object; object = ParentOf(object)) chain.Add(object);
    // The new chain is stored before anything is sent, so a handler that asks for `HoveredObject`
    // gets the new answer.
    const List<Weak<SceneObject>> before = std::exchange(hovered, chain);

    PointerEvent event = gestures[0].event;
    event.hoveredObject = topmost;
    event.fullyExited = true;
    // Objects in both chains hear nothing. Going from icon, button, panel to label, button, panel
    // sends one exit to the icon and then one enter to the label.
    for (const Weak<SceneObject>& object : before) {
        if (!chain.Contains(object)) Send(object, &IPointerExitHandler::OnPointerExit, event);
    }
    event.fullyExited = false;
    for (const Weak<SceneObject>& object : chain) {
        if (!before.Contains(object)) Send(object, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

// Needs `pressedObject` to be set already. The time runs from the previous press, not the first:
// presses on one object at 0, 0.2 and 0.4 seconds count 1, 2 and 3, and one at 0.8 counts 1 again.
void CountClick(Gesture& gesture) {
    const float now = Time::UnscaledTime();
    const bool repeats =
        gesture.lastPressed == gesture.event.pressedObject && now - gesture.lastPressTime < MULTI_CLICK_SECONDS;
    gesture.event.clickCount = repeats ? gesture.event.clickCount + 1 : 1;
    gesture.lastPressed = gesture.event.pressedObject;
    gesture.lastPressTime = now;
}

void Press(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    const Ref<SceneObject> target = event.hoveredObject;
    // The old selection goes before the press is sent, so that a handler which selects itself in
    // `OnPointerDown` stays selected. A press inside the selected object leaves it alone.
    if (NearestHandler<ISelectHandler>(target) != selected) SetSelectedObject({});

    const Ref<SceneObject> downTarget = NearestHandler<IPointerDownHandler>(target);
    gesture.clickTarget = NearestHandler<IPointerClickHandler>(target);
    event.pressedObject = downTarget ? downTarget : Ref<SceneObject>(gesture.clickTarget);
    event.draggedObject = NearestHandler<IDragHandler>(target);
    event.pressPosition = event.position;
    CountClick(gesture);
    Send(downTarget, &IPointerDownHandler::OnPointerDown, event);
}

// Clearing the object here means that a press which a drag has ended gets no second `OnPointerUp`
// on release.
void EndPress(Gesture& gesture) {
    Send(gesture.event.pressedObject, &IPointerUpHandler::OnPointerUp, gesture.event);
    gesture.event.pressedObject = nullptr;
}

void EndDrag(PointerEvent& event) {
    if (std::exchange(event.isDragging, false)) Send(event.draggedObject, &IEndDragHandler::OnEndDrag, event);
    event.draggedObject = nullptr;
}

void Release(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    const Ref<SceneObject> clickTarget = std::exchange(gesture.clickTarget, nullptr);
    // Both ends are resolved to their click handler, so pressing a button's label and letting go
    // over its icon is still a click on the button.
    const bool isClick = clickTarget == NearestHandler<IPointerClickHandler>(event.hoveredObject);
    // Copied before `EndPress` clears `pressedObject`, which the click handler can still read.
    const PointerEvent click = event;
    EndPress(gesture);
    if (isClick) Send(clickTarget, &IPointerClickHandler::OnPointerClick, click);
    EndDrag(event);
}

// Needs a dragged object. The distance is straight from the press, not the path travelled: from
// (100, 100) to (106, 108) is exactly 10 and begins the drag.
bool HasMovedEnoughToDrag(const PointerEvent& event) {
    const Ref<IDragHandler> handler = event.draggedObject->GetComponent<IDragHandler>();
    if (handler && !handler->UsesDragThreshold()) return true;
    return Vector2::Distance(event.position, event.pressPosition) >= DRAG_THRESHOLD;
}

void Drag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    if (!event.draggedObject || event.delta == Vector2::ZERO) return;
    if (!event.isDragging) {
        if (!HasMovedEnoughToDrag(event)) return;
        event.isDragging = true;
        Send(event.draggedObject, &IBeginDragHandler::OnBeginDrag, event);
        // When one object takes both the press and the drag, the press lives on, and letting go
        // over it still clicks.
        if (event.pressedObject != event.draggedObject) {
            gesture.clickTarget = nullptr;
            EndPress(gesture);
        }
    }
    Send(event.draggedObject, &IDragHandler::OnDrag, event);
}

// A tap that begins and ends within one frame counts as held for that frame, and is a whole click in it.
void Follow(Gesture& gesture) {
    const bool wasPressed = Input::WasPressed(gesture.key);
    const bool isHeld = Input::IsHeld(gesture.key);
    if (wasPressed) {
        Press(gesture);
    } else if (isHeld) {
        Drag(gesture);
    }
    // In the frame of a tap the key still reads as held, so `wasPressed` is what lets the release
    // through.
    if (Input::WasReleased(gesture.key) && (!isHeld || wasPressed)) Release(gesture);
}

void Scroll() {
    PointerEvent event = gestures[0].event;
    event.scrollDelta = Input::WheelDelta();
    if (event.scrollDelta == Vector2::ZERO) return;
    Send(NearestHandler<IScrollHandler>(event.hoveredObject), &IScrollHandler::OnScroll, event);
}

}  // namespace

bool IsPointerOverUI() { return HoveredObject() || DevGui::WantsPointer(); }

Ref<SceneObject> HoveredObject() { return hovered.FirstOrDefault(); }

bool HasPointerActed() {
    const bool isPressed =
        std::ranges::any_of(gestures, [](const Gesture& gesture) { return Input::WasPressed(gesture.key); });
    return isPressed || Input::MouseDelta() != Vector2::ZERO || Input::WheelDelta() != Vector2::ZERO;
}

Ref<SceneObject> ObjectAt(Vector2 screenPoint) {
    Graphic* const hit = FrontmostGraphicHitAt(screenPoint);
    return hit ? hit->GetSceneObject() : nullptr;
}

void SetPointerEnabled(bool enabled) {
    const bool wasEnabled = std::exchange(isPointerEnabled, enabled);
    if (enabled || !wasEnabled) return;
    // With no click target, `Release` sends the up and the end of the drag but no click.
    for (Gesture& gesture : gestures) {
        gesture.clickTarget = nullptr;
        Release(gesture);
    }
    Hover({});
    SetSelectedObject({});
}

void SetHoverAsideUntilThePointerActs() {
    isHoverAside = true;
    Hover({});
}

void SetSelectedObject(const Ref<SceneObject>& object) {
    if (selected == object) return;
    const Ref<SceneObject> before = std::exchange(selected, object);
    if (before) before->Notify<ISelectHandler>(std::mem_fn(&ISelectHandler::OnDeselect), Inactive::Include);
    // `OnDeselect` may itself have selected something else; this object is then no longer the
    // selection and must not be told that it is.
    if (object && selected == object) object->Notify<ISelectHandler>(std::mem_fn(&ISelectHandler::OnSelect));
}

void Dispatch() {
    if (!isPointerEnabled) return;
    const Vector2 position = Input::MousePosition();
    // Tested before the lookup, so the very press that brings the hover back already finds its
    // target.
    if (isHoverAside && HasPointerActed()) isHoverAside = false;
    const Ref<SceneObject> topmost = DevGui::WantsPointer() || isHoverAside ? nullptr : ObjectAt(position);
    for (Gesture& gesture : gestures) {
        gesture.event.delta = position - gesture.event.position;
        gesture.event.position = position;
        gesture.event.hoveredObject = topmost;
    }

    Hover(topmost);
    for (Gesture& gesture : gestures) {
        // Asked again for each button, because a handler of the hover or of an earlier button may
        // have switched the pointer off.
        if (isPointerEnabled) Follow(gesture);
    }
    if (isPointerEnabled) Scroll();
}

// Drops the state without telling any handler, unlike `SetPointerEnabled(false)`.
void Reset() {
    gestures = NoGestures();
    hovered.Clear();
    selected = nullptr;
    isPointerEnabled = true;
    isHoverAside = false;
}

}  // namespace engine::EventSystem
