/*
 * Runs the main menu's column of buttons: which of them show, what a click starts, and where the
 * focus lands on the way back. Init binds the handlers once, while Open settles the state that can
 * change between openings and then starts the intro if an overlay is waiting. A click closes this
 * window and opens another one or hands over to the game, except Continue, which stays until its
 * save has loaded, and Exit. Windows that lead back here carry a callback that lights the row the
 * player came from.
 */
#include "game/ui/windows/menus/UIMainMenuWindow.h"

#include "engine/animation/Tween.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/mods/UICodeModsWindow.h"
#include "game/net/NetworkStartup.h"
#include "game/net/lobby/UIConnectToHostGameWindow.h"
#include "game/net/lobby/UIStartHostGameWindow.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowInputController.h"
#include "game/ui/windows/menus/MenuKeyboardNavigation.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/ui/windows/menus/saves/SaveSlotActions.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindowLimited.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"

namespace hollowmere {

REFLECT(UIMainMenuWindow, MireWindowBase) {
    FIELD(startNewGameButton);
    FIELD(continueGameButton);
    FIELD(loadGameButton);
    FIELD(gameSettingsButton);
    FIELD(creditsButton);
    FIELD(exitGameButton);
    FIELD(hostGameButton);
    FIELD(joinGameButton);
    FIELD(consolesGameButton);
    FIELD(steamDemoButtonsParent);
    FIELD(bugReportButtonSprite);
    FIELD(bugReportButtonOverSprite);
    FIELD(modsButtonSprite);
    FIELD(modsButtonOverSprite);
    FIELD(modsAttentionSprite);
    FIELD(releaseLogo);
    FIELD(demoLogo);
    FIELD(logoMoveDuration);
    FIELD(logoMoveEase);
    FIELD(buttonsMoveDuration);
    FIELD(buttonsMoveOffset);
    FIELD(buttonsMoveEase);
    FIELD(buttonsStartAtLogoProgress);
    FIELD(discordAddress);
    FIELD(twitterAddress);
    FIELD(bilibiliAddress);
}

void UIMainMenuWindow::Init() {
    UpdateDemoDependentStuff();
    BindColumnButtons();
    SetupSteamDemoButtons();
    exitGameButton->GetSceneObject()->SetActive(true);
    // These two are decided once, here; Open does not look at them again, unlike Continue and the
    // save buttons.
    for (const Weak<MireButton>& button : {hostGameButton, joinGameButton}) {
        if (button) button->GetSceneObject()->SetActive(NetworkStartup::IsRequested());
    }
    MireWindow::Init();
    // No wrap from the top to Exit: a key meant for the column's first button must never quit the game.
    GetGamepadNavigationController()->loopVerticalNavigation = false;
}

// The intro takes whichever logo is active, release logo first, so the choice made here also
// decides which logo glides over from the overlay.
void UIMainMenuWindow::UpdateDemoDependentStuff() {
    if (demoLogo) demoLogo->SetActive(false);
    if (releaseLogo) releaseLogo->SetActive(true);
}

void UIMainMenuWindow::BindColumnButtons() {
    const std::pair<Weak<MireButton>, void (UIMainMenuWindow::*)()> column[] = {
        {startNewGameButton, &UIMainMenuWindow::OnStartNewGameButtonClicked},
        {continueGameButton, &UIMainMenuWindow::OnContinueButtonClicked},
        {loadGameButton, &UIMainMenuWindow::OnLoadButtonClicked},
        {gameSettingsButton, &UIMainMenuWindow::OnGameSettingsButtonClicked},
        {creditsButton, &UIMainMenuWindow::OnCreditsButtonClicked},
        {exitGameButton, &UIMainMenuWindow::OnExitGameButtonClicked},
        {consolesGameButton, &UIMainMenuWindow::OnConsolesGameButtonClicked},
        {hostGameButton, &UIMainMenuWindow::OnStartHostButtonClicked},
        {joinGameButton, &UIMainMenuWindow::OnConnectToHostButtonClicked},
    };
    // Buttons that the layout lacks are skipped, so a row can be left out without touching the
    // table. The handler goes in before the button passes its callbacks to its navigation item.
    for (const auto& [button, handler] : column) {
        if (!button) continue;
        button->onClick.Add(this, handler);
        button->SetCallbacksIntoGamepadNavigationItem();
    }
}

void UIMainMenuWindow::Open(Ref<MireWidgetDataBase> record) {
    MireWindow::Open(record);
    // A Continue that succeeded closed the window with its button still held down and disabled, so
    // every opening has to free it.
    ReleaseContinueButton();
    // Asked again at each opening, because a game played or a save deleted since the last one
    // changes the answer.
    continueGameButton->GetSceneObject()->SetActive(IsContinueButtonWillBeActive());
    ShowColumnButtons();
    UpdateSteamDemoButtonsVisibility();
    LightPreferredItem();
    // Frozen, so that the layout does not undo what the intro moves.
    UIExtensions::RefreshContentFitterAndDisable(GetTransform());

    // The overlay is forgotten before the intro plays, so that a later plain Open does not play it
    // a second time. This comes last in the opening because the intro records the resting places
    // of the buttons that are active by then.
    if (const Ref<UIPreloadOverlay> overlay = pendingPreloaderOverlay) {
        pendingPreloaderOverlay = {};
        PlayPreloaderIntro(overlay);
    }
}

// With limited slots one button stands in for both New Game and Load, so either that one shows or
// those two do, never all three.
void UIMainMenuWindow::ShowColumnButtons() {
    const bool limitedSlots = SaveSystem::IsLimitedSaveSlotsEnabled();
    startNewGameButton->GetSceneObject()->SetActive(!limitedSlots);
    loadGameButton->GetSceneObject()->SetActive(!limitedSlots);
    if (consolesGameButton) consolesGameButton->GetSceneObject()->SetActive(limitedSlots);
}

void UIMainMenuWindow::OpenFromPreloader(const Ref<UIPreloadOverlay>& overlay, Callback<> onComplete) {
    // Both are stored before the call to Open, which picks the overlay up at its end and may
    // already run the callback there.
    pendingPreloaderOverlay = overlay;
    onPreloaderIntroComplete = std::move(onComplete);
    Open(nullptr);
}

void UIMainMenuWindow::HideWindow() {
    // Puts the logo and buttons back at rest before the window goes, so that an intro cut short
    // does not leave them displaced for the next opening. Killing a running intro already reports
    // its end; the call after it covers an intro that was not running, and otherwise finds the
    // callback used up.
    ResetIntroVisuals();
    NotifyIntroCompleted();
    MireWindow::HideWindow();
}

// Jumps to the end state of the intro and reports it as finished, while the window stays open.
void UIMainMenuWindow::CompleteIntroImmediate() {
    ResetIntroVisuals();
    NotifyIntroCompleted();
}

bool UIMainMenuWindow::IsContinueButtonWillBeActive() const { return static_cast<bool>(SaveSystem::GetLastSaveSlot()); }

void UIMainMenuWindow::OnFrame() {
    // Over the menu, once its intro has run, where the player can go straight on to the settings.
    if (IsShown() && !IsIntroRunning()) SaveSystem::TellOfResetGameSettingsOnce();
    // Without an input controller neither the keyboard navigation nor the base window's frame
    // runs.
    if (!mireWindowInputController) return;
    MenuKeyboardNavigation::KeepReady(*this);
    MireWindow::OnFrame();
}

// At launch as after leaving a game: Continue where there is a game to continue, else the first way into one.
Ref<GamepadNavigationItem> UIMainMenuWindow::GetFocusedNavigationItem() {
    // The order of the list is the preference. With limited slots and no save, for example,
    // Continue and New Game are both hidden and the focus goes to the consoles button. Activity is
    // checked in the hierarchy, so a button under a hidden parent does not count.
    for (const Weak<MireButton>& button : {continueGameButton, startNewGameButton, consolesGameButton}) {
        if (button && button->GetSceneObject()->IsActiveInHierarchy()) {
            return button->GetComponent<GamepadNavigationItem>();
        }
    }
    return {};
}

GameKeyDelegates UIMainMenuWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    LetInteractionAndSpacePressTheLitItem(keys);
    return keys;
}

void UIMainMenuWindow::PrintTips() {
    if (mireButtonTips) mireButtonTips->Clear();
}

void UIMainMenuWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    // Set after the base call, so that the state chosen here is the last one applied.
    // OnBecameVisibleInStack does the same.
    ChangeTipsState(false);
}

void UIMainMenuWindow::OnBecameVisibleInStack() {
    MireWindow::OnBecameVisibleInStack();
    ChangeTipsState(false);
}

void UIMainMenuWindow::OnStartNewGameButtonClicked() {
    Log::Message("OnStartNewGameButtonClicked");
    MainGame::Instance()->StartNewGame(false);
    Close();
}

void UIMainMenuWindow::OnContinueButtonClicked() {
    const Ref<SaveSlotData> slot = SaveSystem::GetActiveSaveData();
    Log::Message("OnContinueButtonClicked saveSlotData:[{0}]", slot ? slot->slotName : std::string());
    // A second click must not start a second load.
    continueGameButton->SetKeepPressed(true);
    continueGameButton->SetInteractable(false);
    // The slot is captured, so that the game continues from the slot that was clicked even if the
    // active one changes during the load.
    SaveSlotActions::LoadBehindOverlay(slot,
                                       {this, [this, slot](Ref<GameSave> save) { OnContinueSaveLoaded(slot, save); }});
}

void UIMainMenuWindow::OnContinueSaveLoaded(Ref<SaveSlotData> slot, Ref<GameSave> save) {
    // No save means that the load failed: the menu is still open, and Continue is freed so that
    // the player can try again or choose something else.
    if (!save) {
        ReleaseContinueButton();
        return;
    }
    MainGame::Instance()->ContinueGame(slot, save);
    Close();
}

void UIMainMenuWindow::ReleaseContinueButton() {
    continueGameButton->SetKeepPressed(false);
    continueGameButton->SetInteractable(true);
}

void UIMainMenuWindow::OnLoadButtonClicked() {
    Close();
    MireUI::GetWindow<UISaveSlotsWindow>()->Open(nullptr);
}

void UIMainMenuWindow::OnConsolesGameButtonClicked() {
    Close();
    MireUI::GetWindow<UISaveSlotsWindowLimited>()->Open(nullptr);
}

void UIMainMenuWindow::OnGameSettingsButtonClicked() {
    const Ref<GamepadNavigationItem> settingsRow = gameSettingsButton->GetComponent<GamepadNavigationItem>();
    // Read before Close, while the navigation still shows what was lit at the click.
    const bool hadFocus = IsFocusedOn(settingsRow);
    Close();
    const Ref<UIGameSettingsWindow> settings = MireUI::GetWindow<UIGameSettingsWindow>();
    // Set before the settings open, so that the way back is in place from the start.
    settings->SetOnClosed({this, [this, settingsRow, hadFocus] { ReturnToTheRow(settingsRow, hadFocus); }});
    settings->Open(nullptr);
}

// Back from a window that a row opened the focus stays where it was: on that row for the pad, and for the keys if
// they had it there.
void UIMainMenuWindow::ReturnToTheRow(const Ref<GamepadNavigationItem>& row, bool hadFocus) {
    Open(nullptr);
    // Has to follow Open, which lights its own preferred item and would otherwise take the focus
    // from the row.
    LightTheRowAgain(row, hadFocus);
}

void UIMainMenuWindow::LightTheRowAgain(const Ref<GamepadNavigationItem>& row, bool hadFocus) {
    // A player who clicked with the pointer, with no pad active and the row not lit, keeps
    // whatever Open has lit.
    if (hadFocus || MireInput::IsGamepadActive()) FocusOn(row);
}

bool UIMainMenuWindow::IsFocusedOn(const Ref<GamepadNavigationItem>& row) {
    return row && GetGamepadNavigationController()->FocusedItem() == row;
}

void UIMainMenuWindow::FocusOn(const Ref<GamepadNavigationItem>& item) {
    if (!item) return;
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // A navigation that is off is switched on and made to gather its items first; the focus is set
    // after that, so that gathering cannot displace it.
    if (!navigation->IsEnabled()) {
        navigation->Enable();
        navigation->ReinitItems(false);
    }
    navigation->SetFocusedItem(item);
}

// The mods window is wide enough to reach the makers' names in the corner, so they make way while it is open.
void UIMainMenuWindow::OnModsButtonClicked() {
    // The row the keys or the pad lit, which is Mods unless the pointer pressed it.
    const Ref<GamepadNavigationItem> lit = GetGamepadNavigationController()->FocusedItem();
    // Anything lit counts here, not just the button's own row as for settings and credits: the
    // Mods button is a clone that the window keeps no field for. If nothing was lit the row is
    // null, and FocusOn ignores it.
    const bool hadFocus = static_cast<bool>(lit);
    MainGame::Instance()->SetMainMenuInfoPanelEnabled(false);
    Close();
    UICodeModsWindow::OpenWindow({this, [this, lit, hadFocus] {
                                      MainGame::Instance()->SetMainMenuInfoPanelEnabled(true);
                                      ReturnToTheRow(lit, hadFocus);
                                  }});
}

// The credits open the menu again themselves as they end; the row is lit again once they have closed.
void UIMainMenuWindow::OnCreditsButtonClicked() {
    const Ref<GamepadNavigationItem> creditsRow = creditsButton->GetComponent<GamepadNavigationItem>();
    const bool hadFocus = IsFocusedOn(creditsRow);
    MainGame::Instance()->SetMainMenuInfoPanelEnabled(false);
    Close();
    const auto lightTheRowAgain = [this, creditsRow, hadFocus](Ref<MireWidgetDataBase>) {
        // The callback may find the menu not shown, and then there is no row to light.
        if (IsShown()) LightTheRowAgain(creditsRow, hadFocus);
    };
    MireUI::GetWindow<UICreditsWindow>()->Open(nullptr, {this, lightTheRowAgain});
}

void UIMainMenuWindow::OnExitGameButtonClicked() {
    GameShutdown::RequestQuit();
    Application::Quit();
}

void UIMainMenuWindow::OnStartHostButtonClicked() {
    Close();
    MireUI::GetWindow<UIStartHostGameWindow>()->Open(nullptr);
}

void UIMainMenuWindow::OnConnectToHostButtonClicked() {
    Close();
    MireUI::GetWindow<UIConnectToHostGameWindow>()->Open(nullptr);
}

}  // namespace hollowmere
