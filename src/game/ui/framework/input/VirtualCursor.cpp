/*
 * Moves a drawn cursor by the direction input, keeps it inside its bounds and tells the objects it
 * touches. `Init` hides the cursor and looks up its collider, and must have run before `OnEnable`,
 * which uses that collider to find what already lies underneath. From then on `OnFrame` moves it,
 * and the trigger callbacks of the handlers report entering and leaving. The subclasses differ in
 * their bounds, and the interface cursor also in its speed.
 */
#include "game/ui/framework/input/VirtualCursor.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"

namespace MirelightTechnology {
namespace {

// Gives an empty reference for colliders that are not cursors. The tag it compares is the one that
// `BaseVirtualCursor::Init` sets, so a cursor that has not been initialized may go unnoticed.
Ref<BaseVirtualCursor> CursorOf(const Ref<Collider2D>& collider) {
    if (!collider || collider->GetSceneObject()->Tag() != BaseVirtualCursor::TAG) return {};
    return collider->GetComponent<BaseVirtualCursor>();
}

}  // namespace

REFLECT_ENUMERATION(VirtualCursorState);
ENUMERATION_MEMBER(VirtualCursorState, Default, 0);
ENUMERATION_MEMBER(VirtualCursorState, OverObject, 1);

REFLECT(VirtualCursorVisualPair) {
    FIELD(cursorState);
    FIELD(visual);
}

REFLECT(BaseVirtualCursor, Behaviour) {
    FIELD(minSpeed);
    FIELD(maxSpeed);
    FIELD(accelerateSpeed);
    FIELD(zPosition);
    FIELD(cursorVisualPairs);
}

REFLECT(GUIVirtualCursor, BaseVirtualCursor) {}
REFLECT(WorldVirtualCursor, BaseVirtualCursor) {}
REFLECT(BaseVirtualCursorEventHandler, Behaviour) {}

void BaseVirtualCursor::OnCreate() { Init(); }

void BaseVirtualCursor::Init() {
    GetSceneObject()->SetActive(false);
    GetSceneObject()->SetTag(TAG);
    collider = GetComponent<Collider2D>();
    collider->isProbe = true;
    currentSpeed = minSpeed;
    if (cursorVisualPairs.IsEmpty()) {
        Log::Error("Cursors not found, please setup pairs in inspector");
        return;
    }
    // `SetState` hides just the visual it showed last, and at this point there is none, so the
    // visuals are switched off here first.
    for (const VirtualCursorVisualPair& pair : cursorVisualPairs) pair.visual->SetActive(false);
    SetState(VirtualCursorState::Default);
}

// Taking the bounds at each enabling picks up a screen size or camera that changed while the
// cursor was hidden. The speed starts again from the minimum.
void BaseVirtualCursor::OnEnable() {
    CalculateBounds();
    OverlapColliders();
    currentSpeed = minSpeed;
}

void BaseVirtualCursor::OnFrame() {
    const Vector2 direction = MireInput::GetDirection();
    AccelerateSpeed(direction != Vector2());
    const Vector3 position = GetTransform()->Position();
    const Vector2 step = direction * GetSpeed();
    // Each axis is clamped on its own, so a cursor pushed diagonally against an edge still slides
    // along it.
    GetTransform()->SetPosition({Math::Clamp(position.x + step.x, minCoords.x, maxCoords.x),
                                 Math::Clamp(position.y + step.y, minCoords.y, maxCoords.y), zPosition});
}

// With the default values, speed climbs from 3 to 6 in half a second of steady input, as 6 per
// second covers the difference of 3, and falls back just as fast without input.
void BaseVirtualCursor::AccelerateSpeed(bool isCursorActive) {
    const float change = accelerateSpeed * Time::DeltaTime();
    currentSpeed = Math::Clamp(currentSpeed + (isCursorActive ? change : -change), minSpeed, maxSpeed);
}

float BaseVirtualCursor::GetSpeed() const { return currentSpeed * Time::DeltaTime(); }

// A state without a pair is logged and leaves the current visual showing. Hiding comes before
// showing, so setting the same state again ends with its visual on.
void BaseVirtualCursor::SetState(VirtualCursorState state) {
    const std::optional<VirtualCursorVisualPair> pair = GetPairByState(state);
    if (!pair) {
        Log::Error("Invalid cursor state:[{0}]", Enumeration::GetNameOfStaticField<VirtualCursorState>(state.value));
        return;
    }
    if (activeVisualPair.visual) activeVisualPair.visual->SetActive(false);
    activeVisualPair = *pair;
    activeVisualPair.visual->SetActive(true);
}

// With duplicate states in the list the first pair wins.
std::optional<VirtualCursorVisualPair> BaseVirtualCursor::GetPairByState(VirtualCursorState state) const {
    for (const VirtualCursorVisualPair& pair : cursorVisualPairs.Items()) {
        if (pair.cursorState == state) return pair;
    }
    return std::nullopt;
}

// The default `ForceSelect` passes an empty cursor to `OnSelect`, so handlers must not count on
// getting one.
void BaseVirtualCursor::OverlapColliders(const List<Ref<BaseVirtualCursorEventHandler>>& exclude) {
    for (const Ref<Collider2D>& other : collider->Overlapping()) {
        const Ref<BaseVirtualCursorEventHandler> handler = other->GetComponent<BaseVirtualCursorEventHandler>();
        if (handler && !exclude.Contains(handler)) handler->ForceSelect();
    }
}

// Bounds and position are in screen pixels, so the speed grows with the interface: at a scale
// factor of 2 a speed of 3 covers 6 pixels per second.
float GUIVirtualCursor::GetSpeed() const { return currentSpeed * MireUI::ScaleFactor() * Time::DeltaTime(); }

void GUIVirtualCursor::CalculateBounds() {
    minCoords = {};
    maxCoords = WorldVirtualCursor::ScreenVector();
}

// The corners are converted with the main camera as it stands at this moment, so a main camera
// must exist when the cursor is enabled.
void WorldVirtualCursor::CalculateBounds() {
    minCoords = ScreenToWorld({});
    maxCoords = ScreenToWorld(ScreenVector());
}

Vector2 WorldVirtualCursor::ScreenToWorld(Vector2 screenPoint) const {
    const Vector3 point = Camera::Main()->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return {point.x, point.y};
}

Vector2 WorldVirtualCursor::ScreenVector() { return Vector2(Screen::Width(), Screen::Height()); }

void BaseVirtualCursorEventHandler::OnCreate() { collider = GetComponent<Collider2D>(); }

// Colliders that do not belong to a cursor are ignored, here and on exit.
void BaseVirtualCursorEventHandler::OnTriggerEnter2D(const Ref<Collider2D>& other) {
    if (const Ref<BaseVirtualCursor> cursor = CursorOf(other)) OnSelect(cursor);
}

void BaseVirtualCursorEventHandler::OnTriggerExit2D(const Ref<Collider2D>& other) {
    if (const Ref<BaseVirtualCursor> cursor = CursorOf(other)) OnDeselect(cursor);
}

}  // namespace MirelightTechnology
