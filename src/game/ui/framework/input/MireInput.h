#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/GamepadTypeData.h"
#include "game/ui/framework/input/KeyboardController.h"

namespace MirelightTechnology {

class ControllerIconLibrary;
class GameBindings;
class GamepadController;

// The one place where the game reads its input devices. It reports the keys of the device that was used last.
class MireInput : public Behaviour {
public:
    // The active device, or the family of the gamepad, changed.
    static inline Event<> OnInputChanged;
    static inline Event<> OnActiveGamepadChangedEvent;

    static void TryInit();
    static bool IsInitialized() { return isInitialized; }
    static Ref<MireInput> Instance();
    // Before `TryInit`, which fills only what is still unset.
    void SetConfigurationReferences(Ref<GameBindings> bindings, Ref<GamepadTypeData> gamepadTypes,
                                    Ref<ControllerIconLibrary> icons);
    static Ref<GameBindings> GetGameBindings();
    static Ref<ControllerIconLibrary> GetControllerIconLibrary();
    // Whether a keyboard or mouse key is bound to the game key, so that its tip can name it.
    static bool HasKeyboardKey(GameKey key);
    static bool DontDestroyOnLoad() { return dontDestroyOnLoad; }

    static bool GetKey(GameKey key);
    static bool GetKeyDown(GameKey key);
    static bool AnyKeyDown();
    static bool IsAnyKeyDown() { return AnyKeyDown(); }
    static bool IsAnyKey();
    static bool AnyKeyDownExceptSticks();
    static bool AnyClick();
    // The left stick or the direction keys, and the right stick.
    static Vector2 GetDirection();
    static Vector2 GetDirection2();
    static float MouseScrollDelta();

    // These three hide keys from later readers in this frame.
    static void ClearKey(GameKey key);
    static void ClearKeyDown(GameKey key);
    static void ClearAllKeysDown();
    // The key reads as neither pressed nor held until it has been let go.
    static void WaitForRelease(GameKey key);

    static bool IsInputActive() { return isInputActive; }
    static void SetInputActivity(bool active) { isInputActive = active; }
    static KeyboardController::MovementType GetKeyboardMovementType();
    static void SetKeyboardMovementType(KeyboardController::MovementType type);
    static void Vibrate(float value, float duration);

    // Whether a gamepad drives the game, rather than keyboard and mouse.
    static bool IsGamepadActive();
    // None until a gamepad has been seen.
    static GamepadType CurrentGamepadType();
    static constexpr bool ShouldActivateGamepadAtStartByPlatform() { return false; }
    // While it is forced, the keyboard is not read at all.
    static void SetGamepadActivityForcedByPlatform(bool forced);
    static void NotifyInputChanged() { OnInputChanged(); }

    // These change the answers above, not which device is read.
    static void ForceGamepadActivityState(bool active) { forcedState = active; }
    static void ClearGamepadActivityState();
    static void ForceDebugGamepadType(GamepadType type) { forcedGamepadType = type; }
    static void ClearForcedGamepadType() { forcedGamepadType.reset(); }

private:
    REFLECTED(MireInput);

    int FrameOrder() const override { return -1000; }  // before everything that asks for keys
    void OnFrame() override;
    void OnDestroy() override;

    static Ref<MireInput> FindOrCreate();
    void Initialize();
    void ForgetFrame();
    void ChooseDevice();
    void TakeKeysOf(const BaseInputController& controller);

    void TryCacheConnectedGamepadType();
    // Answers whether the family changed.
    bool OnActiveGamepadChanged(const Ref<Pad>& controller, bool notify);
    void OnControllerConnected(Ref<Pad> controller);
    void OnControllerDisconnected(Ref<Pad> controller);

    static inline bool isInitialized = false;
    static inline bool isGamepadActive = false;
    static inline bool isInputActive = true;
    static inline std::optional<bool> forcedState;
    static inline bool isGamepadActivityForcedByPlatform = false;
    static inline bool dontDestroyOnLoad = false;
    static inline Ref<MireInput> instance;
    static inline Ref<GamepadController> gamepad;
    static inline Ref<KeyboardController> keyboard;
    static inline std::optional<GamepadType> forcedGamepadType;

    List<GameKey> holdedKeys;
    List<GameKey> pressedKeys;
    List<GameKey> ignoreUntilRelease;
    Vector2 direction;
    Vector2 direction2;
    Ref<GameBindings> gameBindings;
    Ref<GamepadTypeData> gamepadTypeConfiguration;
    GamepadType currentGamepadType;
    Ref<ControllerIconLibrary> controllerIconLibrary;
    Ref<Pad> currentGamepad;
};

}  // namespace MirelightTechnology
