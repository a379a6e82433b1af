/*
 * Moves one exposed mixer parameter between two levels, depending on whether a modal window is
 * open during play. Init creates a scene object whose Driver, after every frame, picks the target,
 * steps the present value towards it and writes the result to the mixer. The state lives in
 * variables of this namespace, so there is a single filter for the whole program.
 */
#include "game/audio/InWorldSfxFilterController.h"

#include "engine/audio/AudioMixer.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/stations/UIFishingWindow.h"

namespace hollowmere::InWorldSfxFilterController {

namespace {

constexpr std::string_view MIXER_PARAMETER = "inworld_sfx_filter";
constexpr float DISABLED_VALUE = -80;
constexpr float ENABLED_VALUE = 0;
constexpr float TRANSITION_DURATION = 0.12f;

float currentValue = DISABLED_VALUE;
float targetValue = DISABLED_VALUE;
bool isInitialized = false;
bool loggedMissingParameter = false;
Weak<AudioMixer> cachedMixer;

void Apply(float value) {
    // Looked up on first need, and again when the weak reference has lapsed. IsInitialized is
    // asked first because GetAudioMixer would otherwise search the scene and log an error if there
    // is no service object.
    if (!cachedMixer && MireAudio::IsInitialized()) cachedMixer = MireAudio::GetAudioMixer();
    if (!cachedMixer || cachedMixer->SetFloat(MIXER_PARAMETER, value)) return;
    // The Driver comes here every frame, so the error is logged just once, even across a Shutdown
    // and a new Init.
    if (!std::exchange(loggedMissingParameter, true)) {
        Log::Error("InWorldSfxFilterController: mixer parameter [inworld_sfx_filter] is not exposed");
    }
}

// Fishing is played by ear, although its window is modal.
bool IsFishingMinigameSuppressingDuck() {
    // Only the fishing itself is exempt: while the bait selection is visible, the window counts
    // like any other modal one.
    const Ref<UIFishingWindow> fishing = As<UIFishingWindow>(MireWindowsStackController::ActiveWindow());
    return fishing && fishing->IsShown() && !fishing->IsBaitSelectionVisible();
}

void OnGoToMainMenu() { SetEnabledImmediate(false); }

// Follows the game and its windows after every frame, so it needs none of their events.
class Driver final : public Behaviour {
    void OnAfterFrame() override {
        // Shutdown leaves the scene object in place, and this check makes the driver idle
        // afterwards.
        if (!isInitialized) return;
        SyncToGameplayUiState();
        // The full range of 80 takes 0.12 seconds, so a frame of 0.012 seconds moves the value by
        // 8. Unscaled time keeps the glide going while game time is slowed or stopped.
        const float step = (ENABLED_VALUE - DISABLED_VALUE) / TRANSITION_DURATION * Time::UnscaledDeltaTime();
        currentValue = Math::MoveTowards(currentValue, targetValue, step);
        Apply(currentValue);
    }
};

}  // namespace

void Init() {
    if (std::exchange(isInitialized, true)) return;
    const Ref<Transform> parent = MainGame::Instance() ? MainGame::Instance()->GetTransform() : nullptr;
    New<SceneObject>("InWorldSfxFilterController", parent)->AddComponent<Driver>();
    MainGame::OnGoToMainMenu.Add(Unowned, OnGoToMainMenu);
    SetEnabledImmediate(false);
}

void Shutdown() {
    if (!std::exchange(isInitialized, false)) return;
    MainGame::OnGoToMainMenu.Remove(Unowned, OnGoToMainMenu);
    cachedMixer = nullptr;
}

void SetEnabled(bool enabled) { targetValue = enabled ? ENABLED_VALUE : DISABLED_VALUE; }

void SetEnabledImmediate(bool enabled) {
    SetEnabled(enabled);
    // With both values equal, the driver has nothing left to glide through.
    currentValue = targetValue;
    Apply(currentValue);
}

void SyncToGameplayUiState() { SetEnabled(ShouldEnable()); }

bool ShouldEnable() {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || game->GetGameState() != GameState::InGame) return false;
    return MireWindowsStackController::HasAnyModalWindowOpened() && !IsFishingMinigameSuppressingDuck();
}

void Reapply() {
    // Repeats the value as it stands, even in the middle of a glide, and leaves the target
    // untouched.
    if (isInitialized) Apply(currentValue);
}

}  // namespace hollowmere::InWorldSfxFilterController
