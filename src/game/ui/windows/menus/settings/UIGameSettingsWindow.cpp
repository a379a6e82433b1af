#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/speech/VoiceOverModePreview.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/diagnostics/DevUtils.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLoc.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/input/CursorController.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"

namespace hollowmere {
const List<GameKey> UIGameSettingsWindow::decreaseKeys{GameKey::DecSlider, GameKey::Left};
const List<GameKey> UIGameSettingsWindow::increaseKeys{GameKey::IncSlider, GameKey::Right};
const List<ScreenMode> UIGameSettingsWindow::screenModes{ScreenMode::ExclusiveFullScreen, ScreenMode::Borderless,
                                                         ScreenMode::Windowed};

REFLECT(UIGameSettingsWindow, MireWindowBase) {
    FIELD(resolutionSwitch);
    FIELD(fullscreenButton);
    FIELD(vSyncButton);
    FIELD(fpsLockButton);
    FIELD(cursorBtn);
    FIELD(graphicsTierButton);
    FIELD(voiceOverButton);
    FIELD(languageButton);
    FIELD(languageLocalizedLabel);
    FIELD(languageStyleComponent);
    FIELD(mireButton);
    FIELD(controlsButton);
    FIELD(masterVolumeSlider);
    FIELD(musicVolumeSlider);
    FIELD(sfxVolumeSlider);
    FIELD(speechVolumeSlider);
    FIELD(tipsStyleComponent);
    FIELD(smallScreenNote);
    FIELD(wholeScreenNote);
}

Ref<GameSettings> UIGameSettingsWindow::GetGameSettings() { return GameSettings::Instance(); }

List<std::string> UIGameSettingsWindow::GetLocalizedArray(const List<std::string>& ids) {
    List<std::string> texts;
    for (const std::string& id : ids) texts.Add(MireLocBase::L(id));
    return texts;
}

List<std::string> UIGameSettingsWindow::GetScreenModeLabels() {
    List<std::string> labels;
    for (const ScreenMode mode : screenModes) {
        if (mode == ScreenMode::Windowed) {
            labels.Add(MireLocBase::L(WINDOWED));
        } else if (mode == ScreenMode::ExclusiveFullScreen) {
            labels.Add(MireLocBase::L(FULLSCREEN));
        } else {
            labels.Add(MireLocBase::L(FULLSCREEN_BORDERLESS));
        }
    }
    return labels;
}

List<std::string> UIGameSettingsWindow::GetTargetFrameRateLabels() {
    return {"30", "60", "120", MireLocBase::L(FPS_UNLIMITED)};
}

List<std::string> UIGameSettingsWindow::GetCursorModeLabels() {
    const std::string software = MireLocBase::L(CURSOR_SOFTWARE);
    return {MireLocBase::L(CURSOR_HARDWARE), software, software + " 150%"};
}

int UIGameSettingsWindow::ToScreenModeSwitchIndex(ScreenMode mode) {
    const int index = screenModes.IndexOf(mode);
    return index >= 0 ? index : screenModes.IndexOf(ScreenMode::Borderless);
}

// The row runs from the lowest tier up to the highest, the reverse of the stored numbers.
int UIGameSettingsWindow::ToGraphicsTierSwitchIndex(GraphicsTier tier) {
    const int value = static_cast<int>(tier);
    return value >= 1 && value <= 3 ? 3 - value : 3;
}

GraphicsTier UIGameSettingsWindow::FromGraphicsTierSwitchIndex(int index) {
    return index >= 0 && index <= 3 ? static_cast<GraphicsTier>(3 - index) : GraphicsTier::High;
}

void UIGameSettingsWindow::Init() {
    MireWindow::Init();
    GetGamepadNavigationController()->loopVerticalNavigation = true;
    ChainTheFootsButtonsDownwards();
    const Ref<GameSettings> settings = GetGameSettings();
    InitResolutionSwitch();
    InitSwitch(fullscreenButton, &UIGameSettingsWindow::OnScreenModeChanged, GetScreenModeLabels(),
               ToScreenModeSwitchIndex(settings->screenMode));
    InitSwitch(voiceOverButton, &UIGameSettingsWindow::OnVoiceOverChanged, GetLocalizedArray(voiceOverModes),
               static_cast<int>(settings->voiceOverMode));
    if (DevUtils::IsFestivalDemoActive()) voiceOverButton->GetSceneObject()->SetActive(false);
    InitSwitch(vSyncButton, &UIGameSettingsWindow::OnVSyncChanged, GetLocalizedArray(vsyncModes),
               static_cast<int>(settings->vsyncMode));
    InitSwitch(fpsLockButton, &UIGameSettingsWindow::OnTargetFrameRateChanged, GetTargetFrameRateLabels(),
               static_cast<int>(settings->targetFrameRate), ChoiceOrder::FromLessToMore);
    InitSwitch(cursorBtn, &UIGameSettingsWindow::OnCursorChanged, GetCursorModeLabels(),
               static_cast<int>(settings->cursorMode));
    InitVolumeSlider(masterVolumeSlider, settings->masterVolume, &UIGameSettingsWindow::OnMasterVolumeChanged);
    InitVolumeSlider(musicVolumeSlider, settings->musicVolume, &UIGameSettingsWindow::OnMusicVolumeChanged);
    InitVolumeSlider(sfxVolumeSlider, settings->sfxVolume, &UIGameSettingsWindow::OnSfxVolumeChanged);
    InitVolumeSlider(speechVolumeSlider, settings->speechVolume, &UIGameSettingsWindow::OnSpeechVolumeChanged);
    InitLanguageButton();
}

// Controls and OK stand side by side under the rows: Down walks on from Controls to OK, and Up back, so that the
// arrows that walk the rows reach both.
void UIGameSettingsWindow::ChainTheFootsButtonsDownwards() {
    if (!controlsButton || !mireButton) return;
    const Ref<MireButton> controls = controlsButton->GetMireButton();
    const Ref<MireButton> ok = mireButton->GetMireButton();
    if (controls && ok) GamepadNavigationItem::ChainDownwards(controls->GetSceneObject(), ok->GetSceneObject());
}

// A row whose choices run from less to more stops at its ends, so that Left never jumps from the smallest window to the
// largest; the other rows come round again.
void UIGameSettingsWindow::InitSwitch(const Ref<UISwitchButton>& row, void (UIGameSettingsWindow::*onChanged)(int),
                                      List<std::string> labels, int position, ChoiceOrder order) {
    const bool loops = order == ChoiceOrder::Unordered;
    row->Initialize({this, onChanged}, std::move(labels), position, {}, decreaseKeys, increaseKeys, loops);
}

void UIGameSettingsWindow::InitVolumeSlider(const Ref<UISlider>& row, float value,
                                            void (UIGameSettingsWindow::*onChanged)(float)) {
    row->Initialize({this, onChanged}, value, VolumeSliderStep);
}

// The row names the size being played even where the display does not list it, a window sized by hand for one.
void UIGameSettingsWindow::InitResolutionSwitch() {
    const Ref<ResolutionConfig> current = CurrentResolutionChoice();
    resolutionRows = ResolutionConfig::ResolutionsWith(current);
    InitSwitch(resolutionSwitch, &UIGameSettingsWindow::OnResolutionChanged,
               ResolutionConfig::GetResolutionsStringArray(resolutionRows), std::max(ResolutionRowPosition(current), 0),
               ChoiceOrder::FromLessToMore);
}

Ref<ResolutionConfig> UIGameSettingsWindow::CurrentResolutionChoice() const {
    if (const Ref<ResolutionConfig> stored = GetGameSettings()->resolutionConfig) return stored;
    const IntVector2 size = GetGameSettings()->GetResolutionIntVector2();
    return New<ResolutionConfig>(size.x, size.y);
}

int UIGameSettingsWindow::ResolutionRowPosition(const Ref<ResolutionConfig>& config) const {
    if (!config) return -1;
    return resolutionRows.FindIndex(
        [&](const Ref<ResolutionConfig>& row) { return row->GetResolutionName() == config->GetResolutionName(); });
}

void UIGameSettingsWindow::InitLanguageButton() {
    if (languageLocalizedLabel) languageLocalizedLabel->SetIgnoreLocalize(true);
    const List<std::string> names = MireLocBase::GetAvailableLanguageNamesRange();
    // A stored language that is no longer offered (its pack is gone) is kept, but English is what is shown.
    const List<std::string> offered = MireLocBase::GetAvailableLanguagesRange();
    const std::string& language = GetGameSettings()->language;
    const std::string shown = offered.Contains(language) ? language : MireLocBase::CurrentLang();
    const int position = Math::Max(0, offered.IndexOf(shown));
    InitSwitch(languageButton, &UIGameSettingsWindow::OnLanguageChanged, names, position);
    languageButton->SetIsInteractable(names.Count() > 1);
}

void UIGameSettingsWindow::RefreshLanguageSwitcherIfOpen() {
    for (const Ref<UIGameSettingsWindow>& window : Scenes::FindComponents<UIGameSettingsWindow>(Inactive::Include)) {
        window->InitLanguageButton();
    }
}

void UIGameSettingsWindow::Open(Ref<MireWidgetDataBase> record) {
    MireWindow::Open(record);
    InitResolutionSwitch();
    InitLanguageButton();
    RefreshScreenModeSwitch(true);
    ShowSmallScreenNote();
    ExplainTheResolutionRow();
    DrawOkButton();
    DrawControlsButton();
    RefitLayout();
    VoiceOverModePreview::Warmup();
    PrintTips();
    // Lit from the start, on the row left for the controls or else the first, so that the first key moves from a
    // row the player sees.
    LightPreferredItem();
}

void UIGameSettingsWindow::DrawOkButton() {
    btnData = UIDialogWindowData::ButtonData({this, &UIGameSettingsWindow::Close}, MireLocBase::L("btn_ok"), {}, true,
                                             GameKey::Select);
    mireButton->Draw(btnData);
}

void UIGameSettingsWindow::DrawControlsButton() {
    if (!controlsButton) return;
    controlsBtnData = UIDialogWindowData::ButtonData({this, &UIGameSettingsWindow::OpenControls},
                                                     MireLocBase::L("ui_controls"), {}, true, GameKey::Action);
    controlsButton->Draw(controlsBtnData);
}

// The controls come back to the settings, and the settings then go back to wherever they were opened from. Over the
// menu the controls window reaches the makers' names in the corner, so they make way while it is open.
void UIGameSettingsWindow::OpenControls() {
    const Callback<> returnTo = std::exchange(onClosed, {});
    const Ref<GamepadNavigationItem> lit = GetGamepadNavigationController()->FocusedItem();
    litBeforeControls = lit && lit->IsFocused() ? lit : nullptr;
    MireWindow::Close();
    const bool overTheMenu = MainGame::Instance()->GetGameState() != GameState::InGame;
    if (overTheMenu) MainGame::Instance()->SetMainMenuInfoPanelEnabled(false);
    const Ref<UIGameBindingSettingsWindow> controls = MireUI::GetWindow<UIGameBindingSettingsWindow>();
    controls->SetOnClosed({this, [this, returnTo, overTheMenu] {
                               if (overTheMenu) MainGame::Instance()->SetMainMenuInfoPanelEnabled(true);
                               ReopenAfterControls(returnTo);
                           }});
    controls->Open(nullptr);
}

// The keys come back to the row they left, as they find any covered window where they left it.
void UIGameSettingsWindow::ReopenAfterControls(Callback<> returnTo) {
    onClosed = std::move(returnTo);
    Open(nullptr);
    litBeforeControls = nullptr;
}

Ref<GamepadNavigationItem> UIGameSettingsWindow::GetFocusedNavigationItem() {
    return litBeforeControls ? Ref<GamepadNavigationItem>(litBeforeControls) : Ref<GamepadNavigationItem>();
}

void UIGameSettingsWindow::RefitLayout() { UIExtensions::RefreshContentFitter(GetTransform()); }

void UIGameSettingsWindow::Close() {
    MireWindow::Close();
    const Callback<> closed = std::exchange(onClosed, {});
    closed();
}

bool UIGameSettingsWindow::OnPressedBack() {
    Close();
    return true;
}

void UIGameSettingsWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    RefitLayout();
}

namespace {

// The keys light a button's face, a part of the button.
bool IsLitButton(const Ref<GamepadNavigationItem>& lit, const Ref<UIDialogWindowButton>& button) {
    return button && lit->GetTransform()->IsChildOf(button->GetTransform());
}

// Moves the light between the foot's two buttons; false where a row has it, which reads the key itself.
bool StepAlongTheFoot(const Ref<GamepadNavigationController>& navigation, GUIDirection direction,
                      const Ref<UIDialogWindowButton>& controls, const Ref<UIDialogWindowButton>& ok) {
    const Ref<GamepadNavigationItem> lit = navigation->FocusedItem();
    if (!lit || !lit->IsFocused()) return false;
    if (!IsLitButton(lit, controls) && !IsLitButton(lit, ok)) return false;
    navigation->Navigate(direction);
    return true;
}

}  // namespace

// These keys belong to the focused row, which reads them itself. The two buttons at the foot read none of them, so
// there the sideways keys move the light between them, as in every other window.
GameKeyDelegates UIGameSettingsWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::Select, {this, [] { return false; }});
    const std::pair<GameKey, GUIDirection> sideways[] = {{GameKey::DpadLeft, GUIDirection::Left},
                                                         {GameKey::DpadRight, GUIDirection::Right},
                                                         {GameKey::Left, GUIDirection::Left},
                                                         {GameKey::Right, GUIDirection::Right}};
    for (const auto& [key, direction] : sideways) {
        keys.Add(key, {this, [this, direction] {
                           return StepAlongTheFoot(GetGamepadNavigationController(), direction,
                                                   Ref<UIDialogWindowButton>(controlsButton),
                                                   Ref<UIDialogWindowButton>(mireButton));
                       }});
    }
    return keys;
}

// The keys step a row with the moves that walk the keeper, as the pad steps it with its d-pad, so the foot names
// those keys while the keyboard is in use.
void UIGameSettingsWindow::PrintTips() {
    if (!mireButtonTips) return;
    const bool withGamepad = MireInput::IsGamepadActive();
    const GameKey less = withGamepad ? GameKey::DpadLeft : GameKey::Left;
    const GameKey more = withGamepad ? GameKey::DpadRight : GameKey::Right;
    mireButtonTips->Print(
        {MireGameKeyTip::Back(true, false), MireGameKeyTip::StepLeft(less, "-"), MireGameKeyTip::StepRight(more, "+")});
    if (tipsStyleComponent) tipsStyleComponent->ApplyStyle();
}

void UIGameSettingsWindow::OnAfterFrame() {
    if (!isShown) return;
    RefreshScreenModeSwitch(false);
    RefreshResolutionSwitch();
    ShowSmallScreenNote();
    ExplainTheResolutionRow();
}

// The interface is drawn at its smallest scale below 1280x720, since the windows would not fit there at the next. The
// note is about the resolution, so it stands while the player is at that row, as the full screen's note does.
void UIGameSettingsWindow::ShowSmallScreenNote() {
    if (!smallScreenNote) return;
    const bool atTheRow = IsResolutionRowLit() || IsResolutionRowHovered();
    smallScreenNote->SetActive(atTheRow && ResolutionConfig::GetUiScaleFactor() < 2);
}

// A full screen with one size greys both of the resolution row's arrows, and the note beside the window says why,
// while the player is at that row: lit by the keys or under the pointer.
void UIGameSettingsWindow::ExplainTheResolutionRow() {
    if (!wholeScreenNote) return;
    const bool atTheRow = IsResolutionRowLit() || IsResolutionRowHovered();
    wholeScreenNote->SetActive(atTheRow && HasOnlyTheScreensOwnSize());
}

bool UIGameSettingsWindow::IsResolutionRowLit() {
    const Ref<GamepadNavigationItem> lit = GetGamepadNavigationController()->FocusedItem();
    if (!resolutionSwitch || !lit || !lit->IsFocused()) return false;
    return lit->GetTransform()->IsChildOf(resolutionSwitch->GetTransform());
}

bool UIGameSettingsWindow::IsResolutionRowHovered() const {
    if (!resolutionSwitch || MireInput::IsGamepadActive()) return false;
    return RectTransform::Of(Ref<UISwitchButton>(resolutionSwitch))->ContainsScreenPoint(Input::MousePosition());
}

bool UIGameSettingsWindow::HasOnlyTheScreensOwnSize() const {
    return GetGameSettings()->screenMode != ScreenMode::Windowed && resolutionRows.Count() == 1;
}

void UIGameSettingsWindow::RefreshScreenModeSwitch(bool syncFromHardware) {
    const Ref<GameSettings> settings = GetGameSettings();
    if (syncFromHardware && !settings->GraphicSettingsAppliedThisFrame()) settings->SyncScreenModeFromHardware(true);
    settings->FallBackToTheWindowIfFullScreenRefused();
    const int position = ToScreenModeSwitchIndex(settings->screenMode);
    if (position != fullscreenButton->CurrentFieldIndex()) fullscreenButton->UpdateField(position, false);
}

// A size the row does not offer yet (the window was resized by hand while the settings are open) joins it.
void UIGameSettingsWindow::RefreshResolutionSwitch() {
    const Ref<ResolutionConfig> config = GetGameSettings()->resolutionConfig;
    if (!config || !config->IsValid()) return;
    const int position = ResolutionRowPosition(config);
    if (position < 0) {
        InitResolutionSwitch();
        return;
    }
    if (position != resolutionSwitch->CurrentFieldIndex()) resolutionSwitch->UpdateField(position, false);
}

void UIGameSettingsWindow::OnResolutionChanged(int position) {
    if (position < 0 || position >= resolutionRows.Count()) return;
    GetGameSettings()->resolutionConfig = resolutionRows[position];
    GetGameSettings()->ForgetSizeBeforeFit();
    GetGameSettings()->ApplyGraphicSettings(true, true);
    RefitLayout();
}

void UIGameSettingsWindow::OnScreenModeChanged(int position) {
    GetGameSettings()->screenMode = screenModes[position];
    GetGameSettings()->ForgetSizeBeforeFit();
    GetGameSettings()->ApplyGraphicSettings(true, true);
}

void UIGameSettingsWindow::OnVoiceOverChanged(int position) {
    const auto mode = static_cast<VoiceOverMode>(position);
    GetGameSettings()->voiceOverMode = mode;
    VoiceOverSettings::SetIsEnabled(mode == VoiceOverMode::VoiceOver);
    SaveSystem::SaveGameSettings();
    // The player hears the chosen kind of speech at once.
    VoiceOverModePreview::Play(mode, this);
}

void UIGameSettingsWindow::OnVSyncChanged(int position) {
    GetGameSettings()->vsyncMode = static_cast<VSyncMode>(position);
    GetGameSettings()->ApplyGraphicSettings(true, true);
}

void UIGameSettingsWindow::OnTargetFrameRateChanged(int position) {
    GetGameSettings()->targetFrameRate = static_cast<TargetFrameRate>(position);
    GetGameSettings()->ApplyGraphicSettings(true, true);
}

void UIGameSettingsWindow::OnCursorChanged(int position) {
    GetGameSettings()->cursorMode = static_cast<GameCursorMode>(position);
    CursorController::UpdateCursorState();
    SaveSystem::SaveGameSettings();
}

void UIGameSettingsWindow::OnMasterVolumeChanged(float value) {
    GetGameSettings()->masterVolume = value;
    GetGameSettings()->ApplyAudioSettings();
}

void UIGameSettingsWindow::OnMusicVolumeChanged(float value) {
    GetGameSettings()->musicVolume = value;
    GetGameSettings()->ApplyAudioSettings();
}

void UIGameSettingsWindow::OnSfxVolumeChanged(float value) {
    GetGameSettings()->sfxVolume = value;
    GetGameSettings()->ApplyAudioSettings();
}

void UIGameSettingsWindow::OnSpeechVolumeChanged(float value) {
    GetGameSettings()->speechVolume = value;
    GetGameSettings()->ApplyAudioSettings();
}

void UIGameSettingsWindow::OnLanguageChanged(int position) {
    GetGameSettings()->language = MireLocBase::GetAvailableLanguageInfoByIndex(position).id;
    GetGameSettings()->ApplyLanguageSettings(true);
    GUIElements::Instance()->UpdateLocalizedLabels();
    RelabelRows();
    if (MainGame::Instance()->GetGameState() == GameState::InGame) {
        GUIElements::Instance()->GetWorldZoneWidget()->Draw(New<WorldZoneWidgetData>());
    }
    // The new language may bring its own fonts and its own direction, which the buttons' keys are placed by.
    TextStyleComponent::RefreshAll();
    DrawOkButton();
    DrawControlsButton();
    PrintTips();
}

void UIGameSettingsWindow::RelabelRows() {
    fullscreenButton->ReinitLabels(GetScreenModeLabels());
    vSyncButton->ReinitLabels(GetLocalizedArray(vsyncModes));
    fpsLockButton->ReinitLabels(GetTargetFrameRateLabels());
    voiceOverButton->ReinitLabels(GetLocalizedArray(voiceOverModes));
    cursorBtn->ReinitLabels(GetCursorModeLabels());
    languageButton->ReinitLabels(MireLocBase::GetAvailableLanguageNamesRange());
    if (languageStyleComponent) languageStyleComponent->ApplyStyle();
}

}  // namespace hollowmere
