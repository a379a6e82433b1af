#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/AssetHandle.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Sprite;
class CanvasGroup;
class RectTransform;
class Sequence;
}  // namespace engine

namespace hollowmere {

class GameSave;
class SaveSlotData;
class UIPreloadOverlay;

// The window that the game opens on, and returns to after a game. When it follows the start-up overlay, the logo glides
// over from the overlay and the buttons fade up under it.
class UIMainMenuWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;

    static constexpr const char* ButtonsDemoSteamAddress = "ui/main_menu_link_buttons";
    static constexpr int RoundButtonsNavigationGroup = 20;

    void Init() override;
    void Open(Ref<MireWidgetDataBase> record) override;
    void HideWindow() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void TestDraw() override {}

    // The intro plays at the end of the opening; `onComplete` runs once, however the intro ends.
    void OpenFromPreloader(const Ref<UIPreloadOverlay>& overlay, Callback<> onComplete = {});
    void CompleteIntroImmediate();
    bool IsContinueButtonWillBeActive() const;
    bool IsIntroRunning() const { return static_cast<bool>(introSequence); }

    void OnStartNewGameButtonClicked();
    void OnContinueButtonClicked();
    void OnLoadButtonClicked();
    void OnConsolesGameButtonClicked();
    void OnGameSettingsButtonClicked();
    void OnModsButtonClicked();
    void OnCreditsButtonClicked();
    void OnExitGameButtonClicked();
    void OnStartHostButtonClicked();
    void OnConnectToHostButtonClicked();
    void OnDiscordButtonClicked();
    void OnTwitterButtonClicked();
    void OnBilibiliButtonClicked();

protected:
    void OnFrame() override;
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    void OnDestroy() override;
    void OnFocusedItemChanged(Ref<GamepadNavigationItem> item) override;
    void OnBecameVisibleInStack() override;

private:
    REFLECTED(UIMainMenuWindow);
    using ButtonRest = std::pair<Weak<RectTransform>, Vector2>;

    void UpdateDemoDependentStuff();
    void ReturnToTheRow(const Ref<GamepadNavigationItem>& row, bool hadFocus);
    // Lights the row again for the pad, and for the keys if they had it lit.
    void LightTheRowAgain(const Ref<GamepadNavigationItem>& row, bool hadFocus);
    bool IsFocusedOn(const Ref<GamepadNavigationItem>& row);
    void FocusOn(const Ref<GamepadNavigationItem>& item);
    void BindColumnButtons();
    void ShowColumnButtons();

    void SetupSteamDemoButtons();
    bool TrySpawnSteamDemoButtons();
    Ref<SceneObject> LoadSteamDemoButtonsTemplate();
    void BindStorefrontButtons();
    void SetupSocialSteamDemoButton(const Ref<MireButton>& button, void (UIMainMenuWindow::*handler)());
    static void OpenPage(const std::string& address);
    void UpdateSteamDemoButtonsVisibility();
    static bool IsChineseLanguageSelected();

    void CreateRoundMenuButtons();
    Ref<MireButton> CloneRoundButton(std::string name, float x, float y, const Ref<Sprite>& sprite,
                                     const Ref<Sprite>& overSprite, void (UIMainMenuWindow::*onClick)(),
                                     std::string tooltipId);
    void AddRoundNavigationItem(const Ref<MireButton>& button);
    static Ref<RectTransform> CreateRoundFocusRect(const Ref<MireButton>& button);
    Ref<GamepadNavigationItem> RightmostActiveRoundItem() const;

    Ref<RectTransform> GetActiveLogoRect() const;
    void PlayPreloaderIntro(const Ref<UIPreloadOverlay>& overlay);
    static void MatchPivotToScreenOf(const Ref<RectTransform>& target, const Ref<RectTransform>& source);
    void PrepareIntroGroups(const Ref<RectTransform>& logoContainer, const Ref<RectTransform>& buttonArea);
    void LowerIntroButtons(const Ref<RectTransform>& logoContainer, const Ref<RectTransform>& buttonArea);
    void BuildIntroSequence();
    void OnIntroCompleted();
    void OnIntroKilled();
    void ResetIntroVisuals();
    void NotifyIntroCompleted();

    void OnContinueSaveLoaded(Ref<SaveSlotData> slot, Ref<GameSave> save);
    void ReleaseContinueButton();

    Weak<MireButton> startNewGameButton;
    Weak<MireButton> continueGameButton;
    Weak<MireButton> loadGameButton;
    Weak<MireButton> gameSettingsButton;
    Weak<MireButton> creditsButton;
    Weak<MireButton> exitGameButton;
    Weak<MireButton> hostGameButton;  // shown only when the game was started for network play
    Weak<MireButton> joinGameButton;
    Weak<MireButton> consolesGameButton;         // may be missing
    Weak<RectTransform> steamDemoButtonsParent;  // the window itself when missing
    Ref<Sprite> bugReportButtonSprite;
    Ref<Sprite> bugReportButtonOverSprite;
    Ref<Sprite> modsButtonSprite;
    Ref<Sprite> modsButtonOverSprite;
    Ref<Sprite> modsAttentionSprite;
    Weak<SceneObject> releaseLogo;
    Weak<SceneObject> demoLogo;
    float logoMoveDuration = 0.5f;  // seconds
    Ease logoMoveEase = Ease::OutCubic;
    float buttonsMoveDuration = 0.35f;  // seconds
    float buttonsMoveOffset = 18;       // units below the rest
    Ease buttonsMoveEase = Ease::OutCubic;
    float buttonsStartAtLogoProgress = 0.8f;  // share of the logo's travel

    Weak<UIPreloadOverlay> pendingPreloaderOverlay;
    Callback<> onPreloaderIntroComplete;
    Ref<Sequence> introSequence;
    Weak<RectTransform> introLogo;
    Vector2 introLogoRestAnchored;
    Weak<CanvasGroup> introButtonsGroup;
    Weak<CanvasGroup> introLogoGroup;
    List<ButtonRest> introButtonRests;
    Weak<SceneObject> steamDemoButtonsInstance;
    AssetHandle steamDemoButtonsTemplateHandle;
    Weak<MireButton> preorderButton;
    Weak<MireButton> leaveReviewButton;
    Weak<MireButton> discordButton;
    Weak<MireButton> twitterButton;
    Weak<MireButton> bilibiliButton;
    List<Weak<GamepadNavigationItem>> roundNavigationItems;
    // The makers' pages on three services; a button without an address does nothing.
    std::string discordAddress;
    std::string twitterAddress;
    std::string bilibiliAddress;
};

}  // namespace hollowmere
