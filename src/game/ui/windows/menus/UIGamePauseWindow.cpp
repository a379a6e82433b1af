/*
 * Runs the pause menu: it wires the buttons once in Init and refreshes and lights them at each
 * Open. Settings, controls and tutorials follow one path: remember the button lit by keys, close
 * this window, open the other. Settings and controls come back through ReopenAfterSettings, where
 * Open lights the remembered button again. Leaving for the main menu goes through a dialog that is
 * asked while this window stays open, with only its frame faded out when the window stack hides
 * it.
 */
#include "game/ui/windows/menus/UIGamePauseWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/BugReporterPlatform.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/MenuKeyboardNavigation.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialListWindow.h"

namespace hollowmere {
namespace {

constexpr Vector2 RUNTIME_TUTORIAL_BUTTON_POSITION{0, -110};
constexpr Vector2 RUNTIME_TUTORIAL_BUTTON_SIZE{220, 42};
constexpr Color RUNTIME_TUTORIAL_BUTTON_COLOR{0.2f, 0.1f, 0.08f, 0.95f};
constexpr int RUNTIME_TUTORIAL_LABEL_SIZE = 18;

void SetShown(const Ref<SceneElement>& part, bool shown) {
    if (part) part->GetSceneObject()->SetActive(shown);
}

// Empty when there is no game or no save, so callers have to check the result.
Ref<KnowledgeSystem> RunningKnowledge() {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->gameSave) return {};
    return game->gameSave->knowledgeSystem;
}

}  // namespace

REFLECT(UIGamePauseWindow, MireWindowBase) {
    FIELD(settingsBtn);
    FIELD(controlsBtn);
    FIELD(goToMenuBtn);
    FIELD(restartBtn);
    FIELD(tutorialListBtn);
    FIELD(frameGroup);
}

void UIGamePauseWindow::Init() {
    MireWindow::Init();
    GetGamepadNavigationController()->loopVerticalNavigation = true;
    SetShown(controlsBtn, true);
    SetShown(goToMenuBtn, true);
    SetShown(restartBtn, false);
    // Only a missing button is made at runtime; a wired one is kept.
    if (!tutorialListBtn) tutorialListBtn = CreateRuntimeTutorialListButton(GetTransform());

    settingsBtn->onClick.Add(this, &UIGamePauseWindow::OnSettingsPressed);
    // The navigation item gets its callbacks after the click handler is added, here and for the
    // buttons below.
    settingsBtn->SetCallbacksIntoGamepadNavigationItem();
    if (tutorialListBtn) {
        tutorialListBtn->onClick.Add(this, &UIGamePauseWindow::OpenTutorialList);
        tutorialListBtn->SetCallbacksIntoGamepadNavigationItem();
    }
    // Removing before adding keeps a single subscription even if Init runs again.
    KnowledgeSystem::OnTutorialViewed.Remove(this, &UIGamePauseWindow::HandleTutorialViewed);
    KnowledgeSystem::OnTutorialViewed.Add(this, &UIGamePauseWindow::HandleTutorialViewed);
    UpdateTutorialListButton();

    goToMenuBtn->onClick.Add(this, &UIGamePauseWindow::OnPressedGoToMainMenu);
    goToMenuBtn->SetCallbacksIntoGamepadNavigationItem();
    // The controls are where a player looks for the keys.
    controlsBtn->onClick.Add(this, &UIGamePauseWindow::OnControlsPressed);
    controlsBtn->SetCallbacksIntoGamepadNavigationItem();
    // Comes after the exit button is set up, because the new button is a copy of it.
    CreateBugReportButton(goToMenuBtn);
}

void UIGamePauseWindow::OnDestroy() {
    // The event is static and outlives this window, so a handler left on it would be called on a
    // destroyed object.
    KnowledgeSystem::OnTutorialViewed.Remove(this, &UIGamePauseWindow::HandleTutorialViewed);
    MireWindow::OnDestroy();
}

void UIGamePauseWindow::Open(Ref<MireWidgetDataBase> record) {
    MireWindow::Open(record);
    // The tutorial button is shown or hidden before the content fitter runs, so that the layout
    // counts the right rows.
    UpdateTutorialListButton();
    UIExtensions::RefreshContentFitter(GetTransform());
    // Lit from the start, so that the first key moves from a row the player sees.
    if (!LightTheRememberedButton()) LightPreferredItem();
}

void UIGamePauseWindow::Close() {
    MireWindow::Close();
    // The frame may have been faded out in the stack; without this the next opening could start
    // with it invisible.
    ShowFrame(true);
}

void UIGamePauseWindow::OnBecameHiddenInStack() {
    MireWindow::OnBecameHiddenInStack();
    ShowFrame(false);
}

void UIGamePauseWindow::OnBecameVisibleInStack() {
    MireWindow::OnBecameVisibleInStack();
    ShowFrame(true);
}

void UIGamePauseWindow::ShowFrame(bool shown) {
    // Only the alpha changes, so the objects in the frame stay active.
    if (const Ref<CanvasGroup> group = frameGroup) group->SetAlpha(shown ? 1.0f : 0.0f);
}

void UIGamePauseWindow::OnFrame() {
    // Without an input controller the whole frame step is skipped, the base class's part included.
    if (!mireWindowInputController) return;
    MenuKeyboardNavigation::KeepReady(*this);
    MireWindow::OnFrame();
}

void UIGamePauseWindow::UpdateTutorialListButton() {
    const Ref<KnowledgeSystem> knowledge = RunningKnowledge();
    // Without a running game's knowledge the button keeps the state it had.
    if (!tutorialListBtn || !knowledge) return;
    tutorialListBtn->GetSceneObject()->SetActive(knowledge->HasViewedTutorials());
}

void UIGamePauseWindow::HandleTutorialViewed(std::string) { UpdateTutorialListButton(); }

void UIGamePauseWindow::OpenTutorialList() {
    // Reads the live navigation state, so it goes before Close. No closing callback is set here,
    // unlike for the settings; the data names the pause window as the source instead.
    RememberTheButtonLitByKeys();
    Close();
    MireUI::GetWindow<UITutorialListWindow>()->Open(
        New<UITutorialListWindowData>(UITutorialListOpenSource::PauseWindow));
}

GameKeyDelegates UIGamePauseWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys and adds to them, so those keep working.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    LetInteractionAndSpacePressTheLitItem(keys);
    return keys;
}

void UIGamePauseWindow::OnSettingsPressed() {
    RememberTheButtonLitByKeys();
    Close();
    const Ref<UIGameSettingsWindow> settings = MireUI::GetWindow<UIGameSettingsWindow>();
    // Set before Open, so the way back is in place as soon as the settings can be closed.
    settings->SetOnClosed({this, &UIGamePauseWindow::ReopenAfterSettings});
    settings->Open(nullptr);
}

void UIGamePauseWindow::OnControlsPressed() {
    RememberTheButtonLitByKeys();
    Close();
    const Ref<UIGameBindingSettingsWindow> controls = MireUI::GetWindow<UIGameBindingSettingsWindow>();
    controls->SetOnClosed({this, &UIGamePauseWindow::ReopenAfterSettings});
    controls->Open(nullptr);
}

void UIGamePauseWindow::ReopenAfterSettings() { Open(nullptr); }

// The pause window closes while the settings, the controls or the tutorials are open over it, so it keeps the keys'
// light itself, and lights that button again when it opens next.
void UIGamePauseWindow::RememberTheButtonLitByKeys() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    const bool litByKeys = !MireInput::IsGamepadActive() && navigation->IsEnabled();
    // With a gamepad active or navigation off this stores null, which also forgets a button
    // remembered earlier.
    buttonLitByKeys = litByKeys ? navigation->FocusedItem() : nullptr;
}

// The memory is emptied before the checks, so a remembered button gets one try even when it fails.
// On false, Open falls back to the preferred item.
bool UIGamePauseWindow::LightTheRememberedButton() {
    const Ref<GamepadNavigationItem> lit = buttonLitByKeys;
    buttonLitByKeys = nullptr;
    if (!lit || MireInput::IsGamepadActive() || !lit->IsAvailable()) return false;
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    navigation->Enable();
    // The item list is rebuilt before the focus is set.
    navigation->ReinitItems(false);
    navigation->SetFocusedItem(lit);
    return true;
}

namespace {

// Only a game of one's own is saved on waking: a networked one is kept nowhere, by the host or by a guest.
std::string_view LeavingWarning() {
    if (!NetworkedWorld::IsNetworkedGame()) return "exit_menu_confirm_txt_new";
    return NetworkedWorld::IsGuest() ? "net_guest_leave_not_kept" : "net_host_leave_not_kept";
}

}  // namespace

void UIGamePauseWindow::OnPressedGoToMainMenu() {
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    // The first callback leaves the game; the second only closes the dialog and so returns the
    // player to this menu.
    const Ref<UIDialogWindowData> question = New<UIDialogWindowData>(
        MireLocBase::L("exit_menu_confirm"), MireLocBase::L(LeavingWarning()),
        Callback<>{this, &UIGamePauseWindow::GoToMainMenu}, Callback<>{dialog, &UIDialogWindow::Close});
    question->SetShowCloseButton(true);
    dialog->Open(question);
}

void UIGamePauseWindow::GoToMainMenu() {
    // The question closes first, then the menu under it, and only then does the change to the main
    // menu begin.
    MireUI::GetWindow<UIDialogWindow>()->Close();
    Close();
    MainGame::Instance()->GoToMenu({}, false, FadeFlag::Common);
}

// Builds a plain button from code: an image to click on, the button, a navigation item for Init to
// fill with callbacks, and a label stretched over it all.
Ref<MireButton> UIGamePauseWindow::CreateRuntimeTutorialListButton(const Ref<Transform>& parent) {
    const Ref<RectTransform> rect = RectTransform::Create("TutorialListButton", parent);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Anchors and pivot are at the centre, so the position is that of the button's middle: at y
    // -110 and 42 high, it spans y from -131 to -89.
    rect->SetAnchoredPosition(RUNTIME_TUTORIAL_BUTTON_POSITION);
    rect->SetSizeDelta(RUNTIME_TUTORIAL_BUTTON_SIZE);
    const Ref<SceneObject> object = rect->GetSceneObject();
    const Ref<Image> image = object->AddComponent<Image>();
    image->SetColor(RUNTIME_TUTORIAL_BUTTON_COLOR);
    const Ref<MireButton> button = object->AddComponent<MireButton>();
    button->SetTargetGraphic(image);
    object->AddComponent<GamepadNavigationItem>();

    const Ref<RectTransform> labelRect = RectTransform::Create("Label", rect);
    labelRect->Stretch();
    const Ref<TextLabel> label = labelRect->GetSceneObject()->AddComponent<TextLabel>();
    label->SetText(MireLocBase::L("ui_tutorials"));
    label->SetAlignment(Alignment::Center);
    label->SetFontSize(RUNTIME_TUTORIAL_LABEL_SIZE);
    label->SetColor({1, 1, 1, 1});
    return button;
}

// Copies the exit button to get its look, then replaces its place, click handler and text. It does
// nothing on platforms where reports aren't supported.
void UIGamePauseWindow::CreateBugReportButton(const Ref<MireButton>& exitButton) {
    if (!BugReporterPlatform::IsSupported() || !exitButton) return;
    const Ref<Transform> exitTransform = exitButton->GetTransform();
    const int exitIndex = exitTransform->SiblingIndex();
    const Ref<MireButton> report = Instantiate(exitButton, exitTransform->Parent());
    report->GetSceneObject()->SetName("BugReportButton");
    // The copy takes the exit button's index and pushes it one further: with exit at 3, the report
    // stands at 3 and exit at 4.
    report->GetTransform()->SetSiblingIndex(exitIndex);
    // Any handler that came with the copy has to go, or a click on the report could also ask about
    // leaving.
    report->onClick.Clear();
    report->onClick.Add(Unowned, &BugReporter::TryOpen);
    report->SetCallbacksIntoGamepadNavigationItem();
    // Inactive labels are included. Each gets the new token and is localized at once, since the
    // copy still carries the exit button's token.
    for (const Ref<LocalizedLabel>& label : report->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
        label->langToken = BugReportLoc::HEADER;
        label->Localize();
    }
}

}  // namespace hollowmere
