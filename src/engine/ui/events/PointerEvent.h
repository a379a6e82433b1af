#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class SceneObject;

enum class PointerButton { Left, Right, Middle };

// A plain record, so code can forge one and call a handler with it. Positions are screen pixels.
struct PointerEvent {
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;  // notches of the wheel
    int clickCount = 0;
    bool isDragging = false;
    // On exit: the pointer is over neither the object nor any of its children. True of every real exit, since moving
    // onto a child sends none.
    bool fullyExited = false;

    Weak<SceneObject> hoveredObject;  // the topmost one under the pointer now
    Weak<SceneObject> pressedObject;  // the one that took the press, and will take the click
    Weak<SceneObject> draggedObject;
};

// Enter and exit go to the object under the pointer and to all its ancestors.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// The others go to the nearest object, from the one under the pointer upwards, that handles them.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// A drag that begins on another object than the pressed one ends that press without a click.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    // Whether the pointer must move a few pixels before the drag begins.
    virtual bool UsesDragThreshold() const { return true; }
};

// These two go to the object that handles the drag.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
