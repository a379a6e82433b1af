#pragma once

#include "engine/ui/events/PointerEvent.h"

// Turns the mouse into pointer events, in the frame in which it acted.
namespace engine::EventSystem {

// Whether a graphic or a developer window lay under the pointer at the start of this frame.
bool IsPointerOverUI();
Ref<SceneObject> HoveredObject();

// The mouse moved, was pressed or turned its wheel this frame.
bool HasPointerActed();

// The object of the topmost graphic that takes hits at a screen point.
Ref<SceneObject> ObjectAt(Vector2 screenPoint);

// While it is off, as it is for play with a pad, the mouse sends nothing. Switching it off ends every hover, press
// and drag at once, and clears the selection.
void SetPointerEnabled(bool enabled);

// The keys have moved the light: what the resting pointer hovers lets go of it, so that one thing looks lit. The
// hover comes back once the mouse moves, is pressed or turns its wheel.
void SetHoverAsideUntilThePointerActs();

// The object that has the keyboard. A press elsewhere clears it.
void SetSelectedObject(const Ref<SceneObject>& object);

// For the main loop.
void Dispatch();
// At the end of a run: nothing stays hovered, pressed, dragged or selected, and the pointer is on again.
void Reset();

}  // namespace engine::EventSystem
