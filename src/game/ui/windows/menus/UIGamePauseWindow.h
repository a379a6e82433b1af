#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class CanvasGroup;
}

namespace hollowmere {

// The menu of a running game: settings, controls, the tutorials seen so far and the way back to the main menu.
class UIGamePauseWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;

    void Init() override;
    void Open(Ref<MireWidgetDataBase> record) override;
    void Close() override;
    void TestDraw() override {}

    void OpenTutorialList();
    void UpdateTutorialListButton();
    void OnPressedGoToMainMenu();

    static Ref<MireButton> CreateRuntimeTutorialListButton(const Ref<Transform>& parent);
    static void CreateBugReportButton(const Ref<MireButton>& exitButton);

protected:
    void OnFrame() override;
    void OnDestroy() override;
    GameKeyDelegates GetGameKeyDelegates() override;
    // A question asked over this window, such as whether to leave, stands alone: the menu's frame would show round
    // its edges.
    void OnBecameHiddenInStack() override;
    void OnBecameVisibleInStack() override;

private:
    REFLECTED(UIGamePauseWindow);

    void HandleTutorialViewed(std::string tutorialId);
    void OnSettingsPressed();
    void OnControlsPressed();
    void ReopenAfterSettings();
    void RememberTheButtonLitByKeys();
    // False where no button was remembered, or it can't be lit again.
    bool LightTheRememberedButton();
    void GoToMainMenu();
    void ShowFrame(bool shown);

    Weak<MireButton> settingsBtn;
    Weak<MireButton> controlsBtn;
    Weak<MireButton> goToMenuBtn;
    Weak<MireButton> restartBtn;  // always hidden
    Weak<MireButton> tutorialListBtn;
    Weak<CanvasGroup> frameGroup;
    // The button the keys had lit when it opened the settings, the controls or the tutorials over this window.
    Weak<GamepadNavigationItem> buttonLitByKeys;
};

}  // namespace hollowmere
