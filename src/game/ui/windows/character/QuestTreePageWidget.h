#pragma once

#include "game/ui/windows/character/TreeGridWidget.h"

namespace MirelightTechnology {
class GamepadNavigationController;
class MireScrollRect;
class MireScrollableElement;
}  // namespace MirelightTechnology

namespace hollowmere {

class QuestData;
class QuestTreeConnector;
class QuestTreeElementWidgetData;

class QuestTreePageWidgetData : public MireWidgetDataBase {};

// The quest page of the character window: every known quest as an icon on a grid of columns and rows, joined to
// its children by lines. Icons exist only for the cells in view of the scroll list.
class QuestTreePageWidget : public MireWidget<QuestTreePageWidgetData, TreeGridWidgetBase> {
public:
    void Init() override;
    void Hide() override;
    List<MireGameKeyTip> GetTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override;

    // Unless the quest page is locked: the character window on the quest page, focused on the quest, with its info.
    static void OpenWindowFromScratchOnSelectedQuest(const Ref<QuestData>& quest);
    // Draws the tree; a quest id scrolls to that quest.
    void Display(const std::string& focusQuestId);
    // Where the keys' light goes as the page opens: the quest the page was opened on, or none, for the first one.
    Ref<GamepadNavigationItem> DefaultFocusItem() const;
    void HideCurrentElements();
    void OnQuestClicked(Ref<QuestTreeElementWidgetData> element);

    const List<Ref<QuestTreeConnector>>& Connectors() const { return connectors; }
    Ref<MireScrollRect> ScrollList() const { return scrollRect; }

private:
    REFLECTED(QuestTreePageWidget);

    void AddQuestElements();
    void ScrollTo(const std::string& focusQuestId);
    void FitContentHeight();
    void PlaceElements();
    void DrawConnectors();
    void DrawConnector(const Ref<MireScrollableElement>& parent, const Ref<MireScrollableElement>& child);
    void ReleaseConnectors();
    void RefreshLayout();
    Ref<MireWidgetBase> GetElementWidget(Ref<MireScrollableElement> element);
    void ReleaseElementWidget(Ref<MireScrollableElement> element);
    void OnIconFocused(Ref<MireWidgetBase> widget);
    void OnIconUnfocused(Ref<MireWidgetBase> widget);
    void OnIconSelected(Ref<MireWidgetBase> widget);
    Callback<void(Ref<QuestTreeElementWidgetData>)> ClickAction();
    Ref<MireScrollableElement> FindElement(const std::string& questId) const;

    Weak<MireScrollRect> scrollRect;
    Weak<GamepadNavigationController> gamepadNavigationController;
    List<Ref<QuestTreeConnector>> connectors;
    std::string shownQuestId;
};

}  // namespace hollowmere
