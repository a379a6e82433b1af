#pragma once

#include "game/ui/framework/input/GameKey.h"

namespace MirelightTechnology {

// Turns the state of one kind of device into game keys, once a frame.
class BaseInputController : public Object {
public:
    virtual void Update() {
        holdedKeys.Clear();
        pressedKeys.Clear();
    }
    // Whether the player is using the device in this frame.
    virtual bool IsActive() const { return !holdedKeys.IsEmpty() || direction != Vector2(); }

    const List<GameKey>& HoldedKeys() const { return holdedKeys; }
    const List<GameKey>& PressedKeys() const { return pressedKeys; }
    Vector2 Direction() const { return direction; }
    Vector2 Direction2() const { return direction2; }

protected:
    List<GameKey> holdedKeys;
    List<GameKey> pressedKeys;
    Vector2 direction;
    Vector2 direction2;
};

}  // namespace MirelightTechnology
