#pragma once

#include <functional>

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/CharPage.h"

namespace engine {
class RectTransform;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class CharPageTabButton;
class GameSave;
class PlayerData;
class QuestTreePageWidget;
class TechTreePageWidget;

// Which page of the character window opens, for which game; a talent id points the inspirations page at it.
class CharacterWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<GameSave> save, CharPage page, std::string focusedTalentId = {});
    void SetPage(CharPage value);
    void UpdateHasAvailableActionOnInspirationPageStatus(const std::string& unusedId = {});
    void SubscribeEvents();
    void UnsubscribeEvents();

    Callback<void(CharPage, bool)> onPageStatusChanged;
    bool subscribedEvents = false;
    Ref<GameSave> gameSave;
    Ref<PlayerData> playerData;
    CharPage page = CharPage::Main;
    std::string focusedTalentId;
    std::string focusOnQuest;
    bool hasAvailableActionOnInspirationPage = false;
};

// The player's tabbed window: the main page, techs, inspirations, quests and the map, one tab each.
class CharacterWindow : public MireWindow<CharacterWindowData> {
public:
    // The page that became the open one.
    static inline Event<CharPage> OnTabChanged;

    void Init() override;
    void SetData(Ref<CharacterWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void TestDraw() override;

    void SwitchPage(CharPage page, bool checkCurrent);
    bool TrySwitchToPage(CharPage page);
    bool TrySwitchPageToMain() { return TrySwitchToPage(CharPage::Main); }
    bool TrySwitchPageToTechTree() { return TrySwitchToPage(CharPage::TechTree); }
    bool TrySwitchPageToInspirations() { return TrySwitchToPage(CharPage::Inspiration); }
    bool TrySwitchPageToQuestTree() { return TrySwitchToPage(CharPage::QuestTree); }
    bool TrySwitchPageToMap() { return TrySwitchToPage(CharPage::Map); }
    void UpdatePageHasActionStatus(CharPage page, bool hasAction);

    bool OnCharacterButtonPressed();
    bool OnPressedNextTab();
    bool OnPressedPrevTab();
    bool OnPressedNextSubTab();
    bool OnPressedPrevSubTab();

    static bool IsPageAvailable(CharPage page);
    static bool HasPendingInspirationTutorial();
    // Steps from the current page, wrapping around the row, past every page the lock test refuses.
    static CharPage CyclePage(CharPage current, int step, const std::function<bool(CharPage)>& isLocked);

    CharPage LastOpenedPage() const;
    Ref<TechTreePageWidget> GetTechTreePageWidget() const { return techTreePageWidget; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(CharacterWindow);

    void CreateTabButtons();
    void DrawPage(CharPage page);
    void SetLastOpenedPage(CharPage page);
    bool CycleTab(int step);
    void UpdateGamepadNavigationMaxDistanceBetweenElements(CharPage page);
    void TryShowInspirationTutorial();
    static void ShowTabHint(const Weak<TextLabel>& hint, GameKey key);

    Weak<SceneObject> mainPageWidget;
    Weak<SceneObject> inspirationPageWidget;
    Weak<TechTreePageWidget> techTreePageWidget;
    Weak<QuestTreePageWidget> questTreePageWidget;
    Weak<SceneObject> mapPageWidget;
    Weak<TextLabel> nextTabGamepadHelper;
    Weak<TextLabel> prevTabGamepadHelper;
    OrderedMap<CharPage, Ref<SceneObject>> pages;
    OrderedMap<CharPage, Ref<CharPageTabButton>> pagesButtons;
    Weak<RectTransform> charPageTabButtonParent;
    Weak<CharPageTabButton> charPageTabButtonTemplate;
    float defaultGamepadNavigationMaxDistanceBetweenElements = 200;
    float inspirationGamepadNavigationMaxDistanceBetweenElements = 55;
    float inspirationGamepadNavigationMaxCrossAxisDistance = 60;
};

}  // namespace hollowmere
