#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class QuestData;

// The quest page of the character window.
class QuestTreePageWidget : public UIBehaviour {
public:
    // Unless the quest page is locked: the character window on the quest page, focused on the quest, with its info.
    static void OpenWindowFromScratchOnSelectedQuest(const Ref<QuestData>& quest);
    // Draws the tree; a quest id scrolls to that quest.
    void Display(const std::string& focusQuestId);

private:
    REFLECTED(QuestTreePageWidget);
};

}  // namespace hollowmere
