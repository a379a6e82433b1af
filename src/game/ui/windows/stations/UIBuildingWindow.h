#pragma once

#include <optional>

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/stations/BuildEntryFolding.h"
#include "game/ui/windows/stations/UIBuildingWindowData.h"

namespace engine {
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class BuildingWindowTab;
class MultiInventory;
class UIBuildingWidget;
class UIDialogWindowButton;
class UIInfoWidget;

// The window of a build desk: the buildings it offers in tabs, each with its needs, limit and description, then Move
// and Remove. On a fight builder before a fight it also starts the fight or abandons the pre-fight.
class UIBuildingWindow : public MireWindow<UIBuildingWindowData> {
public:
    static constexpr std::string_view TEST_DESK_ID = "builder_zezovivez";

    using MireWindow::Open;
    void Open(Ref<UIBuildingWindowData> record) override;
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    using MireWindowBase::PrintTips;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    void DrawTab(int index);
    void MoveDefaultTabFirst();
    int GetInitialTabIndex() const;
    void UpdateCurrentTab(const std::string& tabId);
    void UpdateNoBuildingsObject();
    static void FitAndEqualizeChildrenInHorizontalGroup(const Ref<RectTransform>& rectangle);
    void OnTabPressed(Ref<BuildingWindowTab> tab);
    void HideDisplayedBuildItems();
    void LinkMoveRemoveNavigation();
    void OnBuildPressed(Ref<BuildData> buildData, List<Ref<NeedItemData>> needs);
    bool OnPressedNextTab();
    bool OnPressedPrevTab();
    bool FoldPress();
    void StartFight();
    void EndPreFight();

    const List<Ref<UIBuildingWidget>>& DisplayedBuildItems() const { return displayedBuildItemGUIs; }
    // Where the list is scrolled: 1 at its top, 0 at its bottom.
    float ListPosition() const;
    const List<std::string>& Tabs() const { return tabs; }
    int CurrentTab() const { return currentTab; }
    bool TabsDrawn() const { return tabsDrawn; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UIBuildingWindow);

    std::string DeskDefinitionId() const;
    void DrawTabButtons();
    void DrawFightRow();
    void FitFrameToRows();
    void RememberListPosition();
    void RestoreListPosition();

    Weak<UIInfoWidget> uiInfoWidget;
    Weak<TextLabel> titleLabel;  // the desk's own name, so that the desks are told apart
    Weak<UIBuildingWidget> buildingElement;
    Weak<Transform> buildingsListContent;
    Weak<ScrollRect> scrollRect;
    Weak<SceneObject> tabsContainer;
    Weak<RectTransform> tabsContent;
    Weak<Behaviour> autoScroll;
    Weak<SceneObject> noBuildingsObj;
    Weak<TextLabel> noBuildingsText;
    Weak<SceneObject> fightButtonsContainer;
    Weak<RectTransform> fightButtonsLayout;
    Weak<UIDialogWindowButton> startFightButton;
    Weak<UIDialogWindowButton> endPreFightButton;
    List<Ref<UIBuildingWidget>> displayedBuildItemGUIs;
    UIBuildingWindowData::BuildPressed onBuildPressed;
    UIBuildingWindowData::CanBuildCheck canBuild;
    Weak<TextLabel> nextTabGamepadHelper;
    Weak<TextLabel> prevTabGamepadHelper;
    Weak<Transform> moveRemoveCraftsContainer;
    List<Ref<BuildingWindowTab>> drawnTabs;
    BuildEntryFolding folding;
    int currentTab = -1;
    List<std::string> tabs;
    Ref<MultiInventory> multiInventory;
    bool tabsDrawn = false;
    // As the window was made, with the tabs and without the fight's row.
    std::optional<std::pair<Vector2, Vector2>> listOffsets;
    std::optional<float> frameHeight;
    // Where the list of a desk's tab was when the window went, so that coming back from placing a piece finds it.
    struct ListMemory {
        std::string desk;
        int tab = -1;
        float position = 1;
    };
    ListMemory listMemory;

    static inline OrderedMap<std::string, std::string> lastOpenedTabByWgoId;
};

}  // namespace hollowmere
