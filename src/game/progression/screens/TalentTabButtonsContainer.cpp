/*
 * Keeps a row of tabs, one per talent definition, and tracks which is current. Init clones the
 * template once per talent; Draw later shows the unlocked branches and refreshes marks and
 * numbers. A press or a gamepad step goes through DisplayTab, which switches the tab, tells the
 * listener and resets the scroll. Draw and UpdateCurrentTab change the tab without telling the
 * listener.
 */
#include "game/progression/screens/TalentTabButtonsContainer.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TalentDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/progression/screens/TalentTabButton.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

REFLECT(TalentTabButtonsContainer, UIBehaviour) {
    // The stored name is a C++ keyword, so the member has to be called something else.
    FIELD(tabTemplate).Named("template");
    FIELD(scrollRect);
}

void TalentTabButtonsContainer::Init(Callback<void(std::string)> onSelected, const Ref<Canvas>& parentCanvas) {
    onTalentSelected = std::move(onSelected);
    canvas = parentCanvas;
    if (!tabTemplate) return;
    tabTemplate->GetSceneObject()->SetActive(false);
    for (const Ref<TalentDef>& talent : GameBalance::Me()->talentDefs) {
        const Ref<TalentTabButton> tab = Instantiate(Ref<TalentTabButton>(tabTemplate), GetTransform());
        tab->SetName(talent->id);
        const std::string id = talent->id;
        // The id is captured by value because the callback outlives this pass of the loop.
        tab->Init(id, {this, [this, id] { DisplayTab(id); }});
        talentTabButtons.Add(tab);
        DrawTab(talentTabButtons.Count() - 1, false);
    }
    // Marks the first tab as current without calling onTalentSelected.
    if (!talentTabButtons.IsEmpty()) DrawTab(0, true);
}

void TalentTabButtonsContainer::DrawTab(int index, bool active) {
    // An index outside the row is ignored, which also covers an empty row.
    if (talentTabButtons.HasIndex(index)) talentTabButtons[index]->UpdateState(active, canvas);
}

void TalentTabButtonsContainer::Draw(const std::string& currentTabName, bool blockCurrentInspirationActionIndicator) {
    // Comes first so that the blocking below applies to the newly chosen tab. An empty name keeps
    // the current one.
    if (!currentTabName.empty()) UpdateCurrentTab(currentTabName);
    const Ref<TalentSystemData> talents = Progression::Talents();
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    if (blockCurrentInspirationActionIndicator && talentTabButtons.HasIndex(currentTab)) {
        const Ref<TalentData> branch = talents->GetTalentBranch(talentTabButtons[currentTab]->TalentId());
        // Done before the loop, which asks the same branch whether its mark is to be shown.
        if (branch && branch->HasCompletedInspirationToBuy()) branch->BlockInspirationActionIndicator();
    }
    for (int i = 0; i < talentTabButtons.Count(); ++i) {
        const Ref<TalentTabButton> tab = talentTabButtons[i];
        tab->GetSceneObject()->SetActive(knowledge->IsTalentBranchUnlocked(tab->TalentId()));
        tab->UpdateSorting(canvas);
        const Ref<TalentData> branch = talents->GetTalentBranch(tab->TalentId());
        tab->SetActionIndicatorState(branch && branch->HasAvailableInspirationActionIndicator());
        tab->DrawMasteryValue();
        // Stays after the mark is set, because the inspiration tab clears its own mark when it is
        // drawn as current.
        DrawTab(i, i == currentTab);
    }
    // Tabs of branches still locked leave no gap in the row.
    Layout::RebuildNow(GetRectTransform());
}

void TalentTabButtonsContainer::UpdateCurrentTab(const std::string& talentId) {
    DrawTab(currentTab, false);
    const int index = talentTabButtons.FindIndex(
        [&talentId](const Ref<TalentTabButton>& tab) { return tab->TalentId() == talentId; });
    // An unknown id leaves currentTab as it was, and the old tab is drawn active again below.
    if (index >= 0) currentTab = index;
    DrawTab(currentTab, true);
}

void TalentTabButtonsContainer::DisplayTab(const std::string& talentId) {
    // The switch is finished before the listener runs, so CurrentTab already gives the new index
    // there.
    UpdateCurrentTab(talentId);
    if (onTalentSelected) onTalentSelected(talentId);
    if (scrollRect) UIExtensions::ResetPosition(Ref<ScrollRect>(scrollRect));
}

bool TalentTabButtonsContainer::OnPressedPrevTechTab(const Ref<GamepadNavigationController>& controller,
                                                     const Ref<AutoScroll>& autoScroll) {
    return StepTab(-1, controller, autoScroll);
}

bool TalentTabButtonsContainer::OnPressedNextTechTab(const Ref<GamepadNavigationController>& controller,
                                                     const Ref<AutoScroll>& autoScroll) {
    return StepTab(1, controller, autoScroll);
}

// The cycle runs over every tab, shown or not, and wraps at both ends.
bool TalentTabButtonsContainer::StepTab(int step, const Ref<GamepadNavigationController>& controller,
                                        const Ref<AutoScroll>& autoScroll) {
    if (talentTabButtons.IsEmpty()) return true;
    const int count = talentTabButtons.Count();
    // The remainder of a negative number is negative in C++, hence the added count. With 5 tabs,
    // stepping back from 0 gives -1, then 4; stepping on from 4 gives 5, then 0.
    const int next = ((currentTab + step) % count + count) % count;
    DisplayTab(talentTabButtons[next]->TalentId());
    if (controller && autoScroll && MireInput::IsGamepadActive()) {
        // The skip is requested before the items are set up again.
        autoScroll->SetSkipNextAutoscroll(true);
        controller->ReinitItems(true);
        if (scrollRect) {
            // A scroll animation still running would move the list away from the position set
            // next.
            Tweens::Kill(Ref<ScrollRect>(scrollRect));
            scrollRect->SetVerticalNormalizedPosition(1);
        }
    }
    return true;
}

}  // namespace hollowmere
