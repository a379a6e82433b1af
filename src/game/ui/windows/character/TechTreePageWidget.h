#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// The tech page of the character window: one tree per tech tab.
class TechTreePageWidget : public UIBehaviour {
public:
    // Shows the tab last looked at; a tech id focuses that tech instead.
    void DisplayLastTab(const std::string& focusTechId);
    bool OnPressedNextTechTab();
    bool OnPressedPrevTechTab();

private:
    REFLECTED(TechTreePageWidget);
};

}  // namespace hollowmere
