/*
 * Holds the player's settings, loaded on first use, and puts them into effect for the screen,
 * graphics tier, language, audio and key bindings. For the screen it first settles on a
 * resolution, then asks for it and notes the size and frame of that request. Later checks compare
 * the real window with this request to tell a resize by the player from a window that is still
 * settling, and to notice a refused full screen. The picture drawn can differ from the stored
 * resolution while a full screen is not shown yet, so currentResolution and resolutionConfig are
 * kept apart.
 */
#include "game/gameflow/GameSettings.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/foundation/platform/StoreClient.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/rendering/platform/GpuGraphicsTierDetector.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {
namespace {

constexpr float FULL_VOLUME = 100;

Ref<GameSettings> instance;

// Also false while the store client is missing or not up, so the answer can change during a run.
bool IsRunningOnSteamDeck() {
    const Ref<StoreClient> store = StoreClient::Current();
    return store && store->IsUp() && store->IsOnHandheld();
}

IntVector2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

FullScreenMode ToFullScreenMode(ScreenMode mode) {
    switch (mode) {
        case ScreenMode::Borderless: return FullScreenMode::FullScreenWindow;
        case ScreenMode::Windowed: return FullScreenMode::Windowed;
        case ScreenMode::ExclusiveFullScreen: return FullScreenMode::ExclusiveFullScreen;
    }
    throw Exception(Format("Unsupported screen mode: {0}", mode));
}

}  // namespace

REFLECT_ENUM(ScreenMode);
REFLECT_ENUM(VSyncMode);
REFLECT_ENUM(TargetFrameRate);
REFLECT_ENUM(VoiceOverMode);
REFLECT_ENUM(GameCursorMode);
REFLECT_ENUM(GraphicsTier);

REFLECT(KeyBindingForSave) {
    FIELD(gameKeyValue);
    FIELD(keyCode);
}

// The state of the current window request, such as requestedWindowSize, and sizeBeforeFit are not
// listed here.
REFLECT(GameSettings, Object) {
    FIELD(masterVolume);
    FIELD(musicVolume);
    FIELD(sfxVolume);
    FIELD(speechVolume);
    FIELD(language);
    FIELD(resolutionConfig);
    FIELD(screenMode);
    FIELD(vsyncMode);
    FIELD(targetFrameRate);
    FIELD(voiceOverMode);
    FIELD(cursorMode);
    FIELD(graphicsTier);
    FIELD(gpuGraphicsDefaultApplied);
    FIELD(steamDeckGraphicsDefaultApplied);
    FIELD(defaultKeyboardKeybindings);
    FIELD(keyboardKeybindings);
}

// Loads the settings on first use and again after Forget, which also takes back the subscription
// so that the next load adds just one. The GPU step comes first and leaves the tier alone on a
// Steam Deck, where the second step sets the default.
Ref<GameSettings> GameSettings::Instance() {
    if (!instance) {
        Application::OnStopped.Add(Unowned, &Forget);
        instance = SaveSystem::LoadGameSettings();
        instance->ApplyGpuDetectedDefaultGraphicsIfNeeded();
        instance->ApplySteamDeckDefaultGraphicsIfNeeded();
    }
    return instance;
}

// Answers without loading the settings, which a call to Instance would do.
bool GameSettings::IsInitialized() { return static_cast<bool>(instance); }

void GameSettings::Forget() {
    Application::OnStopped.Remove(Unowned, &Forget);
    instance = nullptr;
}

bool GameSettings::IsHBAOEnabled() { return PlatformFeatures::IsHBAOEnabled(); }

void GameSettings::Save() { SaveSystem::SaveGameSettings(); }

void GameSettings::ApplyGpuDetectedDefaultGraphicsIfNeeded() {
    // The exchange sets the flag and yields its old value, so detection runs at most once for
    // these settings and does not overwrite a tier chosen later. The flag is set on a Steam Deck
    // too, although nothing is detected there.
    if (std::exchange(gpuGraphicsDefaultApplied, true)) {
        Log::Message(
            "[GameSettings] Graphics tier already initialized (tier {0}); skipping GPU-based default detection.",
            graphicsTier);
    } else if (IsRunningOnSteamDeck()) {
        Log::Message(
            "[GameSettings] Running on Steam Deck; skipping GPU-based default detection in favor of Steam Deck "
            "defaults.");
    } else {
        const GraphicsTier oldTier = std::exchange(graphicsTier, GpuGraphicsTierDetector::DetectDefaultGraphicsTier());
        Log::Message("[GameSettings] No graphics tier stored yet: default {0} -> {1} (GPU-based).", oldTier,
                     graphicsTier);
    }
}

void GameSettings::ApplySteamDeckDefaultGraphicsIfNeeded() {
    // Off a Steam Deck the flag stays unset, so a device recognised only once the store is up gets
    // its default on a later call from ApplySettings.
    if (steamDeckGraphicsDefaultApplied || !IsRunningOnSteamDeck()) return;
    steamDeckGraphicsDefaultApplied = true;
    // Only High is lowered. As the flag is set by now, a player who picks High afterwards keeps
    // it.
    if (graphicsTier == GraphicsTier::High) graphicsTier = GraphicsTier::Medium;
}

// The steps that take applySave get false, and the Save at the end stores what they changed, such
// as a corrected resolution.
void GameSettings::ApplySettings() {
    ApplySteamDeckDefaultGraphicsIfNeeded();
    ApplyGraphicSettings(false, false);
    ApplyGraphicsTier(false);
    ApplyLanguageSettings(false);
    ApplyAudioSettings();
    TryInitDefaultBindings();
    ApplySavedGameBindings();
    Save();
}

void GameSettings::ApplyGraphicSettings(bool applySave, bool) {
    // A second call in the same frame does nothing at all, saving included.
    if (GraphicSettingsAppliedThisFrame()) return;
    graphicSettingsAppliedFrame = Time::FrameCount();
    // Must come before ApplyScreenSettings, which asks the screen for the currentResolution set
    // here.
    ApplyResolutionSettings(false, false);
    ApplyScreenSettings();
    if (applySave) Save();
}

void GameSettings::ApplyGraphicsTier(bool applySave) {
    PlatformFeatures::ReapplyAll();
    if (applySave) Save();
}

void GameSettings::ApplyResolutionSettings(bool applySave, bool) {
    int width = 0;
    int height = 0;
    const bool resizedByHand = TryGetResizedWindowSize(width, height);
    if (resizedByHand) {
        // A size the player gave the window wins over the stored one. A new config is made only
        // when the two differ, and the size remembered from an earlier fit is then out of date.
        const bool matchesWindow =
            resolutionConfig && resolutionConfig->width == width && resolutionConfig->height == height;
        if (!matchesWindow) resolutionConfig = New<ResolutionConfig>(width, height);
        if (!matchesWindow) ForgetSizeBeforeFit();
    }
    // Comes before the fitting because FitResolutionToDisplay reads resolutionConfig without a
    // null check.
    if (!resolutionConfig || !resolutionConfig->IsValid()) resolutionConfig = ResolutionConfig::GetOptimalResolution();
    // A window stored on a larger screen would be cut off by this one, so the stored settings' first showing fits it;
    // a size chosen or dragged in this run stays as it is.
    const bool fitsWindow = screenMode == ScreenMode::Windowed && !resizedByHand && !HasWindowSizeRequest();
    // Borderless is fitted on each call and a window only under the conditions above, while
    // exclusive full screen keeps its resolution.
    if (screenMode == ScreenMode::Borderless || fitsWindow) FitResolutionToDisplay();

    ResolutionConfig::SetResolution(resolutionConfig);
    // Takes over what SetResolution made current, as a copy so that the settings don't share the
    // object.
    if (ResolutionConfig::currentResolution) resolutionConfig = ResolutionConfig::currentResolution->Copy();
    if (applySave) Save();
    ResolutionConfig::LogCurrentResolutionConfig();
}

// The window keeps the size last asked of it unless the player or the window system resized it; only then does the
// picture take the window's size. Before the first request the window is still the one the program opened with, which
// says nothing of the resolution stored or of the display a first run should fill.
bool GameSettings::TryGetResizedWindowSize(int& width, int& height) const {
    if (screenMode != ScreenMode::Windowed) return false;  // a full screen not yet given is followed, not taken over
    if (!HasWindowSizeRequest() || !ResolutionConfig::TryGetWindowDisplaySize(width, height)) return false;
    // With 1280x720 requested and a window of 1500x800, the result is true and the size 1500x800.
    // The size is filled in on a false result from here too, so callers must go by the result.
    return IntVector2(width, height) != requestedWindowSize;
}

void GameSettings::FitResolutionToDisplay() {
    int width = 0;
    int height = 0;
    if (!ResolutionConfig::TryGetNativeDisplaySize(width, height)) return;
    // Both sides have to fit. On a 1920x1080 display 1280x720 stays, but 1920x1200 is replaced
    // because of its height.
    if (resolutionConfig->width <= width && resolutionConfig->height <= height) return;

    const Ref<ResolutionConfig> fitting = ResolutionConfig::GetOptimalResolution(width, height);
    Log::Message("Resolution {0} doesn't fit display {1}x{2} in {3}, applying {4}",
                 resolutionConfig->GetResolutionName(), width, height,
                 screenMode == ScreenMode::Borderless ? "borderless" : "a window", fitting->GetResolutionName());
    // Keeps the size from before the first fit, and a further fit does not overwrite it.
    // StoredResolution then still gives 2560x1440 for a window that had to shrink on a smaller
    // display.
    if (screenMode == ScreenMode::Windowed && !sizeBeforeFit) sizeBeforeFit = resolutionConfig;
    resolutionConfig = fitting;
}

Ref<ResolutionConfig> GameSettings::StoredResolution() const {
    return sizeBeforeFit ? sizeBeforeFit : resolutionConfig;
}

void GameSettings::ForgetSizeBeforeFit() { sizeBeforeFit = nullptr; }

void GameSettings::ApplyScreenSettings() {
    const Ref<ResolutionConfig> resolution = ResolutionConfig::currentResolution;
    // Without a current resolution nothing is requested, so the earlier window request stays in
    // force.
    if (!resolution) {
        Log::Message("currentResolution is null");
        return;
    }
    const FullScreenMode mode = ToFullScreenMode(screenMode);
    const int frameRate = GetEngineTargetFrameRate();
    vsyncMode = VSyncMode::Disabled;  // the frame cap alone paces the game
    Log::Message(
        "ApplyScreenMode Resolution: {0}x{1} PixelSize: {2}, FullScreenMode: {3}, VSync: False (effective False), "
        "TargetFPS: {4}, MonitorHz: {5}",
        resolution->width, resolution->height, resolution->pixelSize, mode, frameRate,
        Screen::CurrentMode().refreshRate);

    Screen::SetResolution(resolution->width, resolution->height, mode);
    // Size, frame and pending flag describe this request. TryGetResizedWindowSize,
    // IsWindowResizedExternally and IsFullScreenRefused judge the window by them, so they have to
    // change together with the call above.
    requestedWindowSize = {resolution->width, resolution->height};
    windowRequestFrame = Time::FrameCount();
    isWindowRequestPending = true;
    Application::SetTargetFrameRate(frameRate);

    // The window may not have taken the full screen yet, so the picture is matched to what it
    // shows now. This precedes the notification, so listeners receive the size really drawn.
    DrawAtShownPicture();
    NotifyResolutionChanged();
    OnScreenSettingsApplied();
}

void GameSettings::NotifyResolutionChanged() { OnResolutionChanged(GetResolutionIntVector2()); }

void GameSettings::ApplyLanguageSettings(bool applySave) {
    // An empty language is filled from the current locale and from then on is part of the
    // settings.
    if (language.empty()) language = MireLoc::GetCurrentLocaleCode();
    MireLocBase::LoadLanguageResource(language);
    if (applySave) Save();
    // Must run before the next line, which asks the loader whether a voice-over is active. Without
    // one, speech is English whatever the text language.
    VoiceOverModLoader::Refresh(language);
    VoiceOverSettings::SetLanguageId(VoiceOverModLoader::IsActive() ? VoiceOverModLoader::ActiveLanguage() : "en");
    OnLanguageChanged();
}

// Before the audio is initialized this does nothing, not even save. The settings count from 0 to
// 100 and the channels get a fraction, so 75 becomes 0.75.
void GameSettings::ApplyAudioSettings() {
    if (!MireAudio::IsInitialized()) return;
    MireAudio::SetChannelVolume("master", masterVolume / FULL_VOLUME);
    MireAudio::SetChannelVolume("music", musicVolume / FULL_VOLUME);
    MireAudio::SetChannelVolume("sfx", sfxVolume / FULL_VOLUME);
    MireAudio::SetChannelVolume("speech", speechVolume / FULL_VOLUME);
    Save();
}

// Prefers the resolution drawn now, then the stored one, and falls back to the screen's size when
// there is neither.
IntVector2 GameSettings::GetResolutionIntVector2() const {
    const Ref<ResolutionConfig> resolution =
        ResolutionConfig::currentResolution ? ResolutionConfig::currentResolution : resolutionConfig;
    return resolution ? IntVector2(resolution->width, resolution->height) : ScreenSize();
}

// Unlimited is still a cap, of 1000 frames per second. A value without a case of its own runs at
// 60.
int GameSettings::GetEngineTargetFrameRate() const {
    switch (targetFrameRate) {
        case TargetFrameRate::Fps30: return 30;
        case TargetFrameRate::Fps90: return 90;
        case TargetFrameRate::Fps120: return 120;
        case TargetFrameRate::Unlimited: return 1000;
        default: return 60;
    }
}

bool GameSettings::GraphicSettingsAppliedThisFrame() const { return graphicSettingsAppliedFrame == Time::FrameCount(); }

bool GameSettings::HasWindowSizeRequest() const { return requestedWindowSize.x > 0 && requestedWindowSize.y > 0; }

bool GameSettings::IsWindowResizedExternally() {
    if (screenMode != ScreenMode::Windowed) return false;  // what a full screen shows meanwhile is followed apart
    const IntVector2 size = ScreenSize();
    // With no request pending, a size other than the accepted one is a resize, and this stays true
    // until AcceptCurrentWindowSize or a new request.
    if (!isWindowRequestPending) return size != trackedWindowSize;

    if (size != requestedWindowSize) {
        // The window gets some frames to take the requested size. If 1600x900 was asked for and it
        // stays at 1600x870, that size is accepted once the frames are over, and only a later
        // change counts as a resize.
        if (Time::FrameCount() - windowRequestFrame <= WINDOW_REQUEST_SETTLE_FRAMES) return false;
        Log::Warning("Window size {0}x{1} wasn't applied, keeping {2}x{3}", requestedWindowSize.x,
                     requestedWindowSize.y, size.x, size.y);
    }
    AcceptCurrentWindowSize();
    return false;
}

void GameSettings::AcceptCurrentWindowSize() {
    isWindowRequestPending = false;
    trackedWindowSize = ScreenSize();
}

// Without a window manager the window keeps its size when a full screen is asked for, and the picture is shown
// scaled into it. A full screen covers the display in its current mode.
bool GameSettings::IsFullScreenRefused() const {
    if (screenMode == ScreenMode::Windowed || !HasWindowSizeRequest()) return false;
    // Until the settling frames are over the window may still be growing, so a small one proves
    // nothing yet.
    if (Time::FrameCount() - windowRequestFrame <= FULL_SCREEN_SETTLE_FRAMES) return false;
    const DisplayMode display = Screen::CurrentMode();
    // One short side is enough: a 1920x1050 window on a 1920x1080 display counts as refused.
    return Screen::WindowWidth() < display.width || Screen::WindowHeight() < display.height;
}

void GameSettings::FallBackToTheWindowIfFullScreenRefused() {
    if (!IsFullScreenRefused()) return;
    const int width = Screen::WindowWidth();
    const int height = Screen::WindowHeight();
    Log::Warning(
        "[GameSettings] The window system kept the window at {0}x{1} instead of the full screen asked for; "
        "the game stays in that window",
        width, height);
    // Mode and size are set before the call because ApplyGraphicSettings works from both. In
    // windowed mode IsFullScreenRefused returns false, so the fallback does not repeat itself.
    screenMode = ScreenMode::Windowed;
    resolutionConfig = New<ResolutionConfig>(width, height);
    ApplyGraphicSettings(true);
}

// A full screen asked for is drawn at its own size once the window covers the display. Until then the window shows the
// picture at its own size, and for good where the window system keeps the window as it was.
IntVector2 GameSettings::ShownPictureSize() const {
    const DisplayMode display = Screen::CurrentMode();
    const bool coversDisplay = Screen::WindowWidth() >= display.width && Screen::WindowHeight() >= display.height;
    // Needs a resolutionConfig, which DrawAtShownPicture checks before calling. With 1280x720
    // asked for on a 1920x1080 display, a window covering the display gives 1280x720, and one
    // still at 800x600 gives 800x600.
    if (coversDisplay) return {resolutionConfig->width, resolutionConfig->height};
    return {Screen::WindowWidth(), Screen::WindowHeight()};
}

// Returns true only if the drawn size changed, which is what FollowShownPicture needs to notify
// listeners just then.
bool GameSettings::DrawAtShownPicture() {
    const Ref<ResolutionConfig> current = ResolutionConfig::currentResolution;
    if (screenMode == ScreenMode::Windowed || !resolutionConfig || !current) return false;
    const IntVector2 shown = ShownPictureSize();
    if (IntVector2(current->width, current->height) == shown) return false;

    const bool isAsked = IntVector2(resolutionConfig->width, resolutionConfig->height) == shown;
    // A size that was not asked for gets a config of its own. resolutionConfig stays untouched, so
    // the picture can return to the asked size once the window covers the display.
    ResolutionConfig::SetResolution(isAsked ? resolutionConfig : New<ResolutionConfig>(shown.x, shown.y));
    Log::Message("[GameSettings] The game is drawn at {0}x{1}, the size the window shows", shown.x, shown.y);
    return true;
}

void GameSettings::FollowShownPicture() {
    if (DrawAtShownPicture()) NotifyResolutionChanged();
}

// Takes over the mode the screen really has. Returns true only on a change; a mode that can't be
// translated leaves the setting alone.
bool GameSettings::SyncScreenModeFromHardware(bool applySave) {
    ScreenMode actual = ScreenMode::Windowed;
    if (!TryGetScreenModeFromFullScreenMode(Screen::GetFullScreenMode(), actual) || actual == screenMode) return false;
    screenMode = actual;
    if (applySave) Save();
    return true;
}

// A maximized window counts as windowed. For an unknown mode the result is Windowed as well, so
// callers have to check the return value.
bool GameSettings::TryGetScreenModeFromFullScreenMode(FullScreenMode mode, ScreenMode& result) {
    result = ScreenMode::Windowed;
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen: result = ScreenMode::ExclusiveFullScreen; return true;
        case FullScreenMode::FullScreenWindow: result = ScreenMode::Borderless; return true;
        case FullScreenMode::MaximizedWindow:
        case FullScreenMode::Windowed: return true;
    }
    return false;
}

// Equal rates are not below: 60 on a 60 Hz monitor gives false, on 144 Hz true. A rate of zero or
// less gives false.
bool GameSettings::IsTargetFrameRateBelowMonitorRefreshRate(int frameRate, int monitorRefreshRateHz) {
    return frameRate > 0 && frameRate < monitorRefreshRateHz;
}

}  // namespace hollowmere
