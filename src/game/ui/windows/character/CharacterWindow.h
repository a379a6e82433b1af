/*
 * Pairs a record with the tabbed window that shows it. The record names the page to open and
 * carries the save, the player's data and the records of the main, inspirations and map pages; the
 * tech and quest pages have no record among its fields. A CharPage value ties the rest together:
 * it is what a tab switch asks for, and it keys both the page objects and the tab buttons. The
 * window also supplies game key delegates and keeps gamepad navigation limits that differ for the
 * inspirations page.
 */
#pragma once

#include <functional>

#include "game/ui/framework/windows/IUIWindowCustomOperable.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/CharPage.h"

namespace engine {
// Naming these types is enough because the header holds them only through Ref and Weak. A source
// file that calls into one of them has to include that type's own header.
class RectTransform;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class CharInspirationPageWidget;
class CharInspirationPageWidgetData;
class CharMainPageWidget;
class CharMainPageWidgetData;
class CharPageTabButton;
class GameSave;
class Item;
class MapPageWidget;
class MapPageWidgetData;
class PlayerData;
class QuestTreePageWidget;
class TechTreePageWidget;

// Which page of the character window opens, for which game; a talent id points the inspirations page at it.
class CharacterWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<GameSave> save, CharPage page, std::string focusedTalentId = {});
    void SetPage(CharPage value);
    void UpdateHasAvailableActionOnInspirationPageStatus(const std::string& unusedId = {});
    void UpdateTalentInInspirationWidgetData(const std::string& talentId);
    void SubscribeEvents();
    void UnsubscribeEvents();

    // Carries the same pair that CharacterWindow::UpdatePageHasActionStatus takes: the page, and
    // whether something can be done there.
    Callback<void(CharPage, bool)> onPageStatusChanged;
    bool subscribedEvents = false;
    Ref<GameSave> gameSave;
    Ref<PlayerData> playerData;
    CharPage page = CharPage::Main;
    Ref<CharMainPageWidgetData> charMainPageWidgetData;
    Ref<CharInspirationPageWidgetData> inspirationPageWidgetData;
    Ref<MapPageWidgetData> mapPageWidgetData;
    std::string focusOnQuest;
    bool hasAvailableActionOnInspirationPage = false;

private:
    REFLECTED(CharacterWindowData);
};

// The player's tabbed window: the main page, techs, inspirations, quests and the map, one tab each.
class CharacterWindow : public MireWindow<CharacterWindowData>, public IUIWindowCustomOperable {
public:
    using MireWindowBase::PrintTips;

    // The page that became the open one.
    static inline Event<CharPage> OnTabChanged;

    void Init() override;
    void SetData(Ref<CharacterWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void Close() override;
    // Two bases are involved, so the call names MireWindowBase: the interface gets the window's
    // own state, and an unqualified call here would recurse without end.
    bool IsShown() const override { return MireWindowBase::IsShown(); }
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    // Declaring these two overloads hides the base's others of the same name, which is why the
    // using declaration at the top of the class brings them back.
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override;
    void TestDraw_Inspiration();
    void TestDraw_TechTree();
    void TestDraw_QuestTree();
    void TestDraw_Map();

    void SwitchPage(CharPage page, bool checkCurrent);
    bool TrySwitchToPage(CharPage page);
    // The five shortcuts differ only in the page they pass on, so a rule about when a switch is
    // refused belongs in TrySwitchToPage, where it covers them together.
    bool TrySwitchPageToMain() { return TrySwitchToPage(CharPage::Main); }
    bool TrySwitchPageToTechTree() { return TrySwitchToPage(CharPage::TechTree); }
    bool TrySwitchPageToInspirations() { return TrySwitchToPage(CharPage::Inspiration); }
    bool TrySwitchPageToQuestTree() { return TrySwitchToPage(CharPage::QuestTree); }
    bool TrySwitchPageToMap() { return TrySwitchToPage(CharPage::Map); }
    void SetInspirationPageWithSpecificTalent(const std::string& talentId);
    void RefreshInspirationPageActionIndicatorStatus();
    void UpdatePageHasActionStatus(CharPage page, bool hasAction);
    void OnBagShown(Ref<Item> bag);
    void OnBagHide(Ref<Item> bag);
    void CloseContextMenuIfOpen();
    void RefreshGamepadTips();
    void RefreshCharPageTabButtonParentContentFitter();
    void RefreshTechTreePageWidgetContentFitter();

    bool OnCharacterButtonPressed();
    bool OnItemPressed2();
    bool OnPressedNextTab();
    bool OnPressedPrevTab();
    bool OnPressedNextSubTab();
    bool OnPressedPrevSubTab();
    bool OnPressedMoveAllItemsFromPlayer();

    // Static, so a caller can ask about a page without having a window at hand.
    static bool IsPageAvailable(CharPage page);
    static bool HasPendingInspirationTutorial();
    // Steps from the current page, wrapping around the row, past every page the lock test refuses.
    static CharPage CyclePage(CharPage current, int step, const std::function<bool(CharPage)>& isLocked);

    CharPage LastOpenedPage() const;
    Ref<GamepadNavigationController> NavigationController() { return GetGamepadNavigationController(); }
    // The field behind this is Weak, so the Ref handed out can be null once the widget is gone;
    // check it before use.
    Ref<TechTreePageWidget> GetTechTreePageWidget() const { return techTreePageWidget; }
    Ref<MapPageWidget> GetMapPageWidget() const { return mapPageWidget; }
    Ref<CharPageTabButton> TabButton(CharPage page) const;

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    // On the tech page the keys start on the card the tab shows first, not on the tab buttons.
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(CharacterWindow);

    void CreateTabButtons();
    void HidePage(CharPage page);
    void DrawPage(CharPage page);
    void DrawPageWith(CharPage page, const Ref<MireWidgetDataBase>& record);
    void DrawPageWithoutRecord(CharPage page);
    void SetLastOpenedPage(CharPage page);
    bool CycleTab(int step);
    bool SwitchSubTab(int step);
    void UpdateGamepadNavigationMaxDistanceBetweenElements(CharPage page);
    void TryShowInspirationTutorial();
    void FocusFirstActiveItemWithGamepad();
    void LightThePageForTheKeys();
    void OpenForPreview(CharPage page);
    Ref<MireWidgetBase> PageWidget(CharPage page) const;
    static void RefreshLayoutOf(const Ref<Transform>& transform);

    // Weak handles do not keep the page widgets alive, so test each one before use. The two maps
    // below hold Refs instead, with one key type for both, so a page and its button are found by
    // the same CharPage.
    Weak<CharMainPageWidget> mainPageWidget;
    Weak<CharInspirationPageWidget> inspirationPageWidget;
    Weak<TechTreePageWidget> techTreePageWidget;
    Weak<QuestTreePageWidget> questTreePageWidget;
    Weak<MapPageWidget> mapPageWidget;
    Weak<TextLabel> nextTabGamepadHelper;
    Weak<TextLabel> prevTabGamepadHelper;
    OrderedMap<CharPage, Ref<SceneObject>> pages;
    OrderedMap<CharPage, Ref<CharPageTabButton>> pagesButtons;
    Weak<RectTransform> charPageTabButtonParent;
    Weak<CharPageTabButton> charPageTabButtonTemplate;
    // The inspirations page has its own limit, 55 against the default 200, and a cross-axis limit
    // that has no default counterpart here.
    float defaultGamepadNavigationMaxDistanceBetweenElements = 200;
    float inspirationGamepadNavigationMaxDistanceBetweenElements = 55;
    float inspirationGamepadNavigationMaxCrossAxisDistance = 60;
};

}  // namespace hollowmere
