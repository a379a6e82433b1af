/*
 * A window of option rows, where a switch row is set up with labels, a starting position and a
 * member function to call on a change, and a volume slider with a float value and its own handler.
 * A switch speaks in positions, not in settings, so the label lists and the conversion helpers
 * have to agree on one order. The controls window can take this window's place and lead back to
 * it, which is why the lit row is remembered. The widgets are held weakly, while the resolution
 * options behind their row are owned here.
 */
#pragma once

#include "game/gameflow/GameSettingsModes.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace MirelightTechnology {
class LocalizedLabel;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

// Names alone are enough here, because the header uses these types only inside Ref and Weak. A
// source file that calls through them has to include their full headers.
class GameSettings;
class ResolutionConfig;
class UIDialogWindowButton;
class UISlider;
class UISwitchButton;

// The options. Each change applies and is stored the moment the player makes it; closing keeps everything.
class UIGameSettingsWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;

    // These are text ids, not words for the player; a list of them goes through GetLocalizedArray
    // before it can serve as labels.
    static constexpr const char* VSYNC_OFF = "ui_off";
    static constexpr const char* VSYNC_ON = "ui_on";
    static constexpr const char* FPS_UNLIMITED = "ui_fps_unlimited";
    static constexpr const char* VOICE_OVER = "ui_voiceover_mode";
    static constexpr const char* MUMBLING = "ui_mumbling_mode";
    static constexpr const char* FULLSCREEN = "ui_fullscreen";
    static constexpr const char* FULLSCREEN_BORDERLESS = "ui_fullscreen_borderless";
    static constexpr const char* WINDOWED = "ui_windowed";
    static constexpr const char* CURSOR_HARDWARE = "ui_cursor_hardware";
    static constexpr const char* CURSOR_SOFTWARE = "ui_cursor_software";
    static constexpr const char* GRAPHICS_LOWEST = "ui_graphics_lowest";
    static constexpr const char* GRAPHICS_LOW = "ui_graphics_low";
    static constexpr const char* GRAPHICS_MEDIUM = "ui_graphics_medium";
    static constexpr const char* GRAPHICS_HIGH = "ui_graphics_high";
    static constexpr float VolumeSliderStep = 5.0f;

    // Unlike the ids above, these lists are not constexpr, so a static initializer in another
    // source file can't count on them being filled yet.
    static const List<GameKey> decreaseKeys;
    static const List<GameKey> increaseKeys;
    static const List<ScreenMode> screenModes;

    void Init() override;
    // Declaring this override hides any other Open of the base class, which is what the
    // using-declaration at the top of the class brings back.
    void Open(Ref<MireWidgetDataBase> record) override;
    void Close() override;
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void TestDraw() override {}

    // Called once after the window closes, then forgotten.
    void SetOnClosed(Callback<> callback) { onClosed = std::move(callback); }
    static Ref<GameSettings> GetGameSettings();
    // Parts that windows built in code borrow their look from.
    Ref<UISwitchButton> LanguageButton() const { return languageButton; }
    Ref<UIDialogWindowButton> DialogButton() const { return mireButton; }

    void InitLanguageButton();
    // Static, so that code which holds no settings window can call it.
    static void RefreshLanguageSwitcherIfOpen();
    void RefreshScreenModeSwitch(bool syncFromHardware);
    void RefreshResolutionSwitch();

    static List<std::string> GetScreenModeLabels();
    static List<std::string> GetTargetFrameRateLabels();
    static List<std::string> GetCursorModeLabels();
    static List<std::string> GetLocalizedArray(const List<std::string>& ids);
    static int ToScreenModeSwitchIndex(ScreenMode mode);
    static int ToGraphicsTierSwitchIndex(GraphicsTier tier);
    // Has to stay the exact inverse of ToGraphicsTierSwitchIndex, or a tier would come back from
    // its position as a different one.
    static GraphicsTier FromGraphicsTierSwitchIndex(int index);

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    void OnAfterFrame() override;

private:
    REFLECTED(UIGameSettingsWindow);

    // Tells mere alternatives, such as two kinds of cursor, from a scale on which a later position
    // means more. Unordered is the default, so a scale has to be asked for.
    enum class ChoiceOrder { Unordered, FromLessToMore };
    // The handler gets the new position, not the label, so it must read it in the same order in
    // which the labels were passed.
    void InitSwitch(const Ref<UISwitchButton>& row, void (UIGameSettingsWindow::*onChanged)(int),
                    List<std::string> labels, int position, ChoiceOrder order = ChoiceOrder::Unordered);
    void InitVolumeSlider(const Ref<UISlider>& row, float value, void (UIGameSettingsWindow::*onChanged)(float));
    void InitResolutionSwitch();
    Ref<ResolutionConfig> CurrentResolutionChoice() const;
    int ResolutionRowPosition(const Ref<ResolutionConfig>& config) const;
    void ShowSmallScreenNote();
    bool HasOnlyTheScreensOwnSize() const;
    bool IsResolutionRowLit();
    bool IsResolutionRowHovered() const;
    void ExplainTheResolutionRow();
    void ChainTheFootsButtonsDownwards();
    void DrawOkButton();
    void DrawControlsButton();
    void OpenControls();
    // The callback given to SetOnClosed lasts for one close only, so one that should survive the
    // trip to the controls has to be carried along as an argument.
    void ReopenAfterControls(Callback<> returnTo);
    void RefitLayout();

    void OnResolutionChanged(int position);
    void OnScreenModeChanged(int position);
    void OnVoiceOverChanged(int position);
    void OnVSyncChanged(int position);
    void OnTargetFrameRateChanged(int position);
    void OnCursorChanged(int position);
    void OnMasterVolumeChanged(float value);
    void OnMusicVolumeChanged(float value);
    void OnSfxVolumeChanged(float value);
    void OnSpeechVolumeChanged(float value);
    void OnLanguageChanged(int position);
    void RelabelRows();

    // None of these weak references keeps its widget alive, so each can turn null and needs a test
    // wherever the widget might be gone.
    Weak<UISwitchButton> resolutionSwitch;
    Weak<UISwitchButton> fullscreenButton;
    Weak<UISwitchButton> vSyncButton;
    Weak<UISwitchButton> fpsLockButton;
    Weak<UISwitchButton> cursorBtn;
    Weak<UISwitchButton> graphicsTierButton;  // left as the template has it
    Weak<UISwitchButton> voiceOverButton;
    Weak<UISwitchButton> languageButton;
    Weak<LocalizedLabel> languageLocalizedLabel;
    Weak<TextStyleComponent> languageStyleComponent;
    Weak<UIDialogWindowButton> mireButton;
    Weak<UIDialogWindowButton> controlsButton;  // the key bindings, which come back here
    Weak<UISlider> masterVolumeSlider;
    Weak<UISlider> musicVolumeSlider;
    Weak<UISlider> sfxVolumeSlider;
    Weak<UISlider> speechVolumeSlider;
    Weak<TextStyleComponent> tipsStyleComponent;
    // Says, on a screen below 1280x720, that from that size up the interface is drawn twice as large.
    Weak<SceneObject> smallScreenNote;
    // Says, beside the window at a full screen whose display gives no other size, why the resolution row offers none.
    Weak<SceneObject> wholeScreenNote;
    Callback<> onClosed;
    Weak<GamepadNavigationItem> litBeforeControls;  // the row the keys had lit when the controls replaced the window
    // Position 2 on the switch means resolutionRows[2], so this list and the row's labels have to
    // be rebuilt together.
    List<Ref<ResolutionConfig>> resolutionRows;     // the resolution row's options, in its order
    UIDialogWindowData::ButtonData btnData;
    UIDialogWindowData::ButtonData controlsBtnData;
    // The order gives a position its meaning: 0 is off and 1 is on.
    List<std::string> vsyncModes{VSYNC_OFF, VSYNC_ON};
    List<std::string> voiceOverModes{VOICE_OVER, MUMBLING};
    // Runs from the lowest tier at position 0 to the highest at 3; a tier put in between shifts
    // the positions after it, and the two tier conversions must follow.
    List<std::string> graphicsTierModes{GRAPHICS_LOWEST, GRAPHICS_LOW, GRAPHICS_MEDIUM, GRAPHICS_HIGH};
};

}  // namespace hollowmere
