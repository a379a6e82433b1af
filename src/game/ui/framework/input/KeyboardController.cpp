/*
 * Reads the keyboard and mouse on each Update into pressed and held game keys, a scroll amount and
 * a direction. The direction comes last because it is worked out from the held keys collected just
 * before.
 */
#include "game/ui/framework/input/KeyboardController.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/ui/framework/input/GameBindings.h"

namespace MirelightTechnology {
namespace {

// A component counts once it is half as large as the other, which makes eight sectors.
float SectorComponent(float component, float other) {
    // For an offset of (100, 30), x is measured against 15 and gives 1, while y is measured
    // against 50 and gives 0: straight right. At (100, 60) both give 1, a diagonal, which is not
    // scaled to length one.
    const float threshold = Math::Abs(other) / 2;
    if (component >= threshold) return 1;
    return component < -threshold ? -1 : 0;
}

Vector2 DirectionToMouse() {
    const Vector2 middle(Screen::Width() / 2, Screen::Height() / 2);
    const Vector2 offset = Input::MousePosition() - middle;
    if (offset.Magnitude() <= KeyboardController::DEAD_ZONE_RADIUS) return {};
    return {SectorComponent(offset.x, offset.y), SectorComponent(offset.y, offset.x)};
}

}  // namespace

void KeyboardController::Construct(Ref<GameBindings> gameBindings) { bindings = std::move(gameBindings); }

void KeyboardController::Update() {
    BaseInputController::Update();
    ReadBindings();
    DetectDoubleClick();
    mouseScrollDelta = -Input::WheelDelta().y;
    direction = ReadDirection();
}

void KeyboardController::ReadBindings() {
    for (const Ref<KeyBinding>& binding : bindings->keyBindings.Items()) {
        if (Input::IsHeld(binding->keyCode)) holdedKeys.AddUnique(binding->gameKey);
        // A combination counts on the frame its main key goes down with the others already held;
        // pressing the main key first does not trigger it.
        if (Input::WasPressed(binding->keyCode) && binding->additionalKeyCodes.All(Input::IsHeld)) {
            pressedKeys.AddUnique(binding->gameKey);
        }
    }
}

void KeyboardController::DetectDoubleClick() {
    if (!Input::WasPressed(KeyCode::Mouse0)) return;
    if (lastClickTime && Time::Now() - *lastClickTime <= DOUBLE_CLICK_DELAY) {
        pressedKeys.Add(GameKey::DoubleClick);
        // Forgetting the time closes the pair, so three quick clicks make one double click and the
        // third starts a new pair.
        lastClickTime.reset();
    } else {
        lastClickTime = Time::Now();
    }
}

Vector2 KeyboardController::ReadDirection() const {
    switch (currentMovementType) {
        case MovementType::MouseOnly: return holdedKeys.Contains(GameKey::LeftClick) ? DirectionToMouse() : Vector2();
        // The keys only switch the movement on; which of them is held does not matter.
        case MovementType::MouseAndKeyboard: return DirectionOfKeys() != Vector2() ? DirectionToMouse() : Vector2();
        default: return DirectionOfKeys();
    }
}

// Right wins over left, and down over up.
Vector2 KeyboardController::DirectionOfKeys() const {
    Vector2 steered;
    if (holdedKeys.Contains(GameKey::Left)) steered.x = -1;
    if (holdedKeys.Contains(GameKey::Right)) steered.x = 1;
    if (holdedKeys.Contains(GameKey::Up)) steered.y = 1;
    if (holdedKeys.Contains(GameKey::Down)) steered.y = -1;
    return steered;
}

}  // namespace MirelightTechnology
