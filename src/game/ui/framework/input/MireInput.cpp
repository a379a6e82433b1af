/*
 * Runs the one input service. Each frame it reads the pad and the keyboard, chooses the device in
 * use and copies that device's keys and directions into the lists that the static queries answer
 * from. The service starts on first use through TryInit, and destroying it clears the shared state
 * so that a later query can start another. Pad events and forced states can also change the device
 * between frames, and OnInputChanged tells of such changes.
 */
#include "game/ui/framework/input/MireInput.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GamepadController.h"

namespace MirelightTechnology {

REFLECT(MireInput, Behaviour) {
    FIELD(gameBindings);
    FIELD(gamepadTypeConfiguration);
    FIELD(controllerIconLibrary);
}

void MireInput::TryInit() {
    if (isInitialized) return;
    instance = FindOrCreate();
    instance->Initialize();
}

// One that is made here belongs to no scene: the active one may be just the logos.
Ref<MireInput> MireInput::FindOrCreate() {
    if (const Ref<MireInput> placed = Scenes::FindComponent<MireInput>()) return placed;
    const Ref<MireInput> created = New<SceneObject>("MireInput")->AddComponent<MireInput>();
    KeepAcrossScenes(created);
    return created;
}

void MireInput::Initialize() {
    // References already set on the component win; the shared assets only fill the gaps.
    if (!gameBindings) gameBindings = GameBindings::Instance();
    if (!gameBindings) {
        // The reason is logged where the bindings failed to read; without any, keys only do nothing.
        Log::Error("MireInput: no key bindings could be read; the keys and buttons do nothing in this run");
        gameBindings = New<GameBindings>();
    }
    if (!gamepadTypeConfiguration) gamepadTypeConfiguration = GamepadTypeData::Instance();
    if (!controllerIconLibrary) controllerIconLibrary = ControllerIconLibrary::Instance();
    gamepad = New<GamepadController>(gameBindings);
    keyboard = New<KeyboardController>(gameBindings);

    isGamepadActive = isGamepadActivityForcedByPlatform;
    TryCacheConnectedGamepadType();
    Pads::OnConnected.Add(this, &MireInput::OnControllerConnected);
    Pads::OnDisconnected.Add(this, &MireInput::OnControllerDisconnected);

    // Set before the icon library's Init, so that a call to Instance from there would get this
    // service and not initialize it a second time.
    isInitialized = true;
    if (controllerIconLibrary) controllerIconLibrary->Init();
    if (dontDestroyOnLoad) KeepAcrossScenes(this);
}

Ref<MireInput> MireInput::Instance() {
    TryInit();
    return instance;
}

// For the bindings to reach the controllers, this has to run before Initialize, which hands them
// over when it makes the controllers.
void MireInput::SetConfigurationReferences(Ref<GameBindings> bindings, Ref<GamepadTypeData> gamepadTypes,
                                           Ref<ControllerIconLibrary> icons) {
    gameBindings = std::move(bindings);
    gamepadTypeConfiguration = std::move(gamepadTypes);
    controllerIconLibrary = std::move(icons);
}

Ref<GameBindings> MireInput::GetGameBindings() { return Instance()->gameBindings; }

Ref<ControllerIconLibrary> MireInput::GetControllerIconLibrary() { return Instance()->controllerIconLibrary; }

// The service ends with the run that made it, as at quitting; the next one to ask for keys starts another.
void MireInput::OnDestroy() {
    // A second component that is destroyed must not tear down the service still running.
    if (instance != this) return;
    Pads::OnConnected.Remove(this, &MireInput::OnControllerConnected);
    Pads::OnDisconnected.Remove(this, &MireInput::OnControllerDisconnected);
    instance = nullptr;
    gamepad = nullptr;
    keyboard = nullptr;
    isInitialized = false;
    isGamepadActive = false;
    isInputActive = true;
}

void MireInput::OnFrame() {
    if (!isInitialized || instance != this) return;
    // Scroll, keys and directions are emptied before the check for switched-off input, so that
    // queries then report nothing and not the last frame's state.
    keyboard->EraseMouseControl();
    ForgetFrame();
    if (!isInputActive) return;

    gamepad->Update();
    if (!isGamepadActivityForcedByPlatform) keyboard->Update();
    // Needs both controllers read first, and has to come before the keys are taken, so that the
    // first input on another device already counts in this frame.
    ChooseDevice();
    if (isGamepadActive) {
        TakeKeysOf(*gamepad);
    } else {
        TakeKeysOf(*keyboard);
    }
}

void MireInput::ForgetFrame() {
    pressedKeys.Clear();
    holdedKeys.Clear();
    direction = direction2 = {};
}

void MireInput::ChooseDevice() {
    const bool wasGamepad = isGamepadActive;
    // The pad wins when both devices are active, and when neither is, the last choice stands.
    if (isGamepadActivityForcedByPlatform || gamepad->IsActive()) {
        isGamepadActive = true;
    } else if (keyboard->IsActive()) {
        isGamepadActive = false;
    }
    // Another pad becomes the current one only once a pad gives input, so that its type decides
    // the icons from then on.
    if (IsGamepadActive() && gamepad->IsActive() && Pads::LastActive() != currentGamepad) {
        OnActiveGamepadChanged(Pads::LastActive(), true);
    }
    if (isGamepadActive != wasGamepad) OnInputChanged();
}

void MireInput::TakeKeysOf(const BaseInputController& controller) {
    const auto isReported = [this](GameKey key) { return key != GameKey::None && !ignoreUntilRelease.Contains(key); };
    for (const GameKey key : controller.PressedKeys()) {
        if (isReported(key)) pressedKeys.AddUnique(key);
    }
    holdedKeys = controller.HoldedKeys().FindAll(isReported);
    direction = controller.Direction();
    direction2 = controller.Direction2();
    // Runs last, so the filter above still holds on the frame of release, and the next press is
    // reported. Only the device in use is asked: switching to one that does not hold the key ends
    // the wait too.
    ignoreUntilRelease.RemoveAll([&](GameKey key) { return !controller.HoldedKeys().Contains(key); });
}

bool MireInput::HasKeyboardKey(GameKey key) {
    const Ref<GameBindings> bindings = GetGameBindings();
    if (!bindings) return false;
    return bindings->keyBindings.Any([key](const Ref<KeyBinding>& binding) { return binding->gameKey == key; });
}

bool MireInput::GetKey(GameKey key) {
    // The lists were filtered when the frame began; checking again here silences a key at once
    // when WaitForRelease is called later in the same frame. Instance comes first because it may
    // have to create the service that the second half reads.
    return Instance()->holdedKeys.Contains(key) && !instance->ignoreUntilRelease.Contains(key);
}

bool MireInput::GetKeyDown(GameKey key) {
    return Instance()->pressedKeys.Contains(key) && !instance->ignoreUntilRelease.Contains(key);
}

bool MireInput::AnyKeyDown() { return !Instance()->pressedKeys.IsEmpty(); }

bool MireInput::IsAnyKey() { return !Instance()->holdedKeys.IsEmpty(); }

bool MireInput::AnyKeyDownExceptSticks() {
    // The controllers exist only after initialization, so it has to come before they are used
    // directly.
    TryInit();
    return IsGamepadActive() ? gamepad->AnyKeyDownExceptSticks() : AnyKeyDown();
}

bool MireInput::AnyClick() { return GetKeyDown(GameKey::LeftClick) || GetKeyDown(GameKey::RightClick); }

Vector2 MireInput::GetDirection() { return Instance()->direction; }

Vector2 MireInput::GetDirection2() { return Instance()->direction2; }

float MireInput::MouseScrollDelta() {
    TryInit();
    return keyboard->MouseScrollDelta();
}

// Lasts until the next frame, when the held keys are read anew. WaitForRelease is the way to
// silence a key until it is let go.
void MireInput::ClearKey(GameKey key) { Instance()->holdedKeys.Remove(key); }

// Uses up the press, so that code asking later in the same frame does not act on it again.
void MireInput::ClearKeyDown(GameKey key) { Instance()->pressedKeys.Remove(key); }

void MireInput::ClearAllKeysDown() { Instance()->pressedKeys.Clear(); }

void MireInput::WaitForRelease(GameKey key) {
    if (key != GameKey::None) Instance()->ignoreUntilRelease.AddUnique(key);
}

KeyboardController::MovementType MireInput::GetKeyboardMovementType() {
    TryInit();
    return keyboard->CurrentMovementType();
}

void MireInput::SetKeyboardMovementType(KeyboardController::MovementType type) {
    TryInit();
    keyboard->SetCurrentMovementType(type);
}

void MireInput::Vibrate(float value, float duration) {
    TryInit();
    gamepad->Vibrate(value, duration);
}

// Forcing by the platform outranks a forced state, which in turn outranks the device last
// detected.
bool MireInput::IsGamepadActive() { return isGamepadActivityForcedByPlatform || forcedState.value_or(isGamepadActive); }

GamepadType MireInput::CurrentGamepadType() { return forcedGamepadType.value_or(Instance()->currentGamepadType); }

void MireInput::SetGamepadActivityForcedByPlatform(bool forced) {
    const bool wasActive = IsGamepadActive();
    isGamepadActivityForcedByPlatform = forced;
    // Lifting the force later does not undo this: the pad stays in use until the keyboard gives
    // input.
    if (forced) isGamepadActive = true;
    if (IsGamepadActive() != wasActive) OnInputChanged();
}

void MireInput::ClearGamepadActivityState() {
    const bool wasActive = IsGamepadActive();
    forcedState.reset();
    if (IsGamepadActive() != wasActive) OnInputChanged();
}

void MireInput::TryCacheConnectedGamepadType() {
    OnActiveGamepadChanged(Pads::All().FirstOrDefault(), isGamepadActive);
}

bool MireInput::OnActiveGamepadChanged(const Ref<Pad>& controller, bool notify) {
    if (!controller) return false;
    currentGamepad = controller;
    // The new type is stored before any event is raised, so listeners that ask for it get the new
    // one.
    const GamepadType previous = std::exchange(currentGamepadType, gamepadTypeConfiguration->GetTypeOf(*controller));
    // With no earlier type there is nothing to change from, so such a pad is recorded without an
    // announcement.
    const bool isOtherFamily = previous && previous != currentGamepadType;
    if (isOtherFamily && notify) {
        Log::Message("Active gamepad changed:[{}] type:[{}]", controller->Description().name, currentGamepadType.value);
        OnActiveGamepadChangedEvent();
        OnInputChanged();
    }
    return isOtherFamily;
}

void MireInput::OnControllerConnected(Ref<Pad> controller) {
    const bool wasGamepad = std::exchange(isGamepadActive, true);
    const bool wasAnnounced = OnActiveGamepadChanged(controller, true);
    // A change of type has already raised OnInputChanged. It is raised here only for a switch from
    // the keyboard to a pad that brought no such change.
    if (!wasAnnounced && !wasGamepad) OnInputChanged();
}

void MireInput::OnControllerDisconnected(Ref<Pad>) {
    const bool hasGamepad = isGamepadActivityForcedByPlatform || !Pads::All().IsEmpty();
    if (std::exchange(isGamepadActive, hasGamepad) != hasGamepad) OnInputChanged();
    // When the platform forces the pad there may be none left; an empty reference is then ignored
    // and the last known type stays.
    if (isGamepadActive) OnActiveGamepadChanged(Pads::LastActive(), true);
}

}  // namespace MirelightTechnology
