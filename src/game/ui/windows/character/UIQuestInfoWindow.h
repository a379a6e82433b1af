#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class LinkedEntityWidget;
class QuestData;
enum class QuestStatus;
class QuestInfoDecor;
class QuestInfoElement;
class QuestTreeElementWidget;
class UIDialogWindowButton;

class UIQuestInfoWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<QuestData> quest) { questData = std::move(quest); }

    Ref<QuestData> questData;
};

// The popup about one quest of the tree: its name, what it and the quests beside it ask for, and its reward.
class UIQuestInfoWindow : public MireWindow<UIQuestInfoWindowData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}
    void PrintTips() override;
    using MireWindow::PrintTips;

    // Chips for what the quest's finish check still asks for, each styled by whether the player has it already.
    List<Ref<LinkedEntityWidget>> ConstructLinkedForQuestData(const Ref<QuestData>& quest);

    void TestDrawUnknown();
    void TestDrawVisible();
    void TestDrawRevealed();
    void TestDrawCompleted();

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIQuestInfoWindow);

    void ReleaseShownLinked();
    void DrawOkButton();
    void DrawBlock(int index, const Ref<QuestData>& quest);
    void DrawBrothers();
    void DrawQuestsAtSameTreePlace();
    void ResetDecors();
    void DrawDecors();
    void DrawReward();
    bool HasFreeBlock() const;
    bool IsDrawn(const std::string& questId) const;
    void RefreshLayouts();
    void TestDrawWith(bool isUnknown, QuestStatus status);

    Weak<TextLabel> header;
    Weak<TextLabel> repLabel;
    Weak<QuestTreeElementWidget> currentWidget;
    Weak<LinkedEntityWidget> linkedEntityWidgetTemplate;
    Weak<UIDialogWindowButton> okBtn;
    Ref<TextStyle> enoughStyle;
    Ref<TextStyle> notEnoughStyle;
    Ref<TextStyle> rewardTextStyle;
    List<Weak<QuestInfoElement>> questInfoElements;
    List<Weak<QuestInfoDecor>> decors;
    List<Ref<LinkedEntityWidget>> shownLinked;
    static inline Ref<Pool> linkedPool;  // shared by every quest info popup
    UIDialogWindowData::ButtonData btnData;

    // The blocks drawn in this redraw, in order, and the quests they show.
    List<Ref<QuestInfoElement>> drawnBlocks;
    List<std::string> drawnQuestIds;
};

}  // namespace hollowmere
