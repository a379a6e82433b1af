#pragma once

#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "game/Prelude.h"
#include "game/foundation/GuardedEvent.h"
#include "game/foundation/IntVector.h"
#include "game/gameflow/GameSettingsModes.h"

namespace hollowmere {

class ResolutionConfig;

struct KeyBindingForSave {
    int gameKeyValue = 0;
    KeyCode keyCode = KeyCode::None;
};

// The player's settings, and the code that puts them into effect. Change a field, then call the matching `Apply`.
class GameSettings : public Object {
public:
    static constexpr int WINDOW_REQUEST_SETTLE_FRAMES = 5;
    // A window system may take its time to give a full screen, as one that animates the change.
    static constexpr int FULL_SCREEN_SETTLE_FRAMES = 60;

    static inline GuardedEvent<IntVector2> OnResolutionChanged;
    static inline Event<> OnScreenSettingsApplied;
    static inline Event<> OnLanguageChanged;

    // Volumes run from 0 to 100.
    float masterVolume = 100;
    float musicVolume = 80;
    float sfxVolume = 80;
    float speechVolume = 80;
    std::string language;  // empty: the system's
    Ref<ResolutionConfig> resolutionConfig;
    ScreenMode screenMode = ScreenMode::Borderless;
    VSyncMode vsyncMode = VSyncMode::Enabled;
    TargetFrameRate targetFrameRate = TargetFrameRate::Fps60;
    VoiceOverMode voiceOverMode = VoiceOverMode::VoiceOver;
    GameCursorMode cursorMode = GameCursorMode::Hardware;
    GraphicsTier graphicsTier = GraphicsTier::High;
    bool gpuGraphicsDefaultApplied = false;
    bool steamDeckGraphicsDefaultApplied = false;
    List<KeyBindingForSave> defaultKeyboardKeybindings;  // the shipped keys that the player's were made against
    List<KeyBindingForSave> keyboardKeybindings;

    // The first use loads the stored settings.
    static Ref<GameSettings> Instance();
    static bool IsInitialized();
    // The next use reads the stored settings again. A run that stops lets go of them, so that the next one starts
    // from the file as a new launch would.
    static void Forget();
    static bool IsHBAOEnabled();

    void ApplySettings();
    // Does nothing the second time in a frame.
    void ApplyGraphicSettings(bool applySave = true, bool applyEditorGameView = false);
    void ApplyGraphicsTier(bool applySave = true);
    void ApplyResolutionSettings(bool applySave = true, bool applyEditorGameView = false);
    void ApplyScreenSettings();
    void NotifyResolutionChanged();
    void ApplyLanguageSettings(bool applySave = true);
    void ApplyAudioSettings();

    void ApplyDefaultGameBindings();
    void SaveCurrentGameBindings();

    // The size the game is drawn at.
    IntVector2 GetResolutionIntVector2() const;
    int GetEngineTargetFrameRate() const;

    bool GraphicSettingsAppliedThisFrame() const;
    bool HasWindowSizeRequest() const;
    // Whether the window changed its size without the game asking for it.
    bool IsWindowResizedExternally();
    void AcceptCurrentWindowSize();
    // Takes over the mode that the window really has, and tells whether that was another.
    bool SyncScreenModeFromHardware(bool applySave);
    // A full screen asked for and, once the window system had its frames, not given.
    bool IsFullScreenRefused() const;
    // Then the window is what the player has, and what is stored and asked for from then on.
    void FallBackToTheWindowIfFullScreenRefused();
    // Draws the game at the scale of the picture shown, which is the window's own until a full screen asked for
    // covers the display. Once a frame; the stored settings stay as they are.
    void FollowShownPicture();
    // What the file keeps as the resolution: the window size the player chose, also while a smaller screen shows the
    // window fitted to it.
    Ref<ResolutionConfig> StoredResolution() const;
    // The player chose a size or screen mode in this run, which the file keeps from then on.
    void ForgetSizeBeforeFit();

    static bool TryGetScreenModeFromFullScreenMode(FullScreenMode mode, ScreenMode& result);
    static bool IsTargetFrameRateBelowMonitorRefreshRate(int frameRate, int monitorRefreshRateHz);

private:
    void ApplyGpuDetectedDefaultGraphicsIfNeeded();
    void ApplySteamDeckDefaultGraphicsIfNeeded();
    bool TryGetResizedWindowSize(int& width, int& height) const;
    IntVector2 ShownPictureSize() const;
    bool DrawAtShownPicture();
    void FitResolutionToDisplay();
    void TryInitDefaultBindings();
    void MigrateBindings();
    void ApplySavedGameBindings();
    void Save();

    bool savedGameBindingsApplied = false;
    int graphicSettingsAppliedFrame = -1;
    IntVector2 requestedWindowSize;
    int windowRequestFrame = 0;
    bool isWindowRequestPending = false;
    IntVector2 trackedWindowSize;         // the size last accepted
    Ref<ResolutionConfig> sizeBeforeFit;  // the stored window that this screen was too small for
};

}  // namespace hollowmere
