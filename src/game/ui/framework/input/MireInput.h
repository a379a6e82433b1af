#pragma once

#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/GameKey.h"

namespace MirelightTechnology {

// The one place where the game reads its input devices.
class MireInput {
public:
    // The active device, or the family of the gamepad, changed.
    static inline Event<> OnInputChanged;

    static void TryInit();
    static bool IsInitialized();

    static bool GetKey(GameKey key);
    static bool GetKeyDown(GameKey key);
    static Vector2 GetDirection();
    static void ClearKeyDown(GameKey key);
    static void ClearAllKeysDown();
    static void WaitForRelease(GameKey key);

    // Whether a gamepad drives the game, rather than keyboard and mouse.
    static bool IsGamepadActive();

    static Ref<GameBindings> GetGameBindings();
};

}  // namespace MirelightTechnology
