#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class ScrollRect;
}  // namespace engine

namespace MirelightTechnology {
class AutoScroll;
class GamepadNavigationController;
}  // namespace MirelightTechnology

namespace hollowmere {

class TalentTabButton;

// The row of talent branch tabs, one per talent in balance order; the current one is the branch shown.
class TalentTabButtonsContainer : public UIBehaviour {
public:
    void Init(Callback<void(std::string)> onSelected, const Ref<Canvas>& parentCanvas);
    // A name switches the current tab; blocking acknowledges the current branch's waiting inspiration.
    void Draw(const std::string& currentTabName, bool blockCurrentInspirationActionIndicator);
    void UpdateCurrentTab(const std::string& talentId);
    void DisplayTab(const std::string& talentId);
    bool OnPressedPrevTechTab(const Ref<GamepadNavigationController>& controller, const Ref<AutoScroll>& autoScroll);
    bool OnPressedNextTechTab(const Ref<GamepadNavigationController>& controller, const Ref<AutoScroll>& autoScroll);

    const List<Ref<TalentTabButton>>& Tabs() const { return talentTabButtons; }
    int CurrentTab() const { return currentTab; }

private:
    REFLECTED(TalentTabButtonsContainer);

    bool StepTab(int step, const Ref<GamepadNavigationController>& controller, const Ref<AutoScroll>& autoScroll);
    void DrawTab(int index, bool active);

    Weak<TalentTabButton> tabTemplate;
    List<Ref<TalentTabButton>> talentTabButtons;
    Weak<ScrollRect> scrollRect;
    int currentTab = 0;
    Callback<void(std::string)> onTalentSelected;
    Weak<Canvas> canvas;
};

}  // namespace hollowmere
