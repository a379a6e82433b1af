#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace hollowmere {

class TechDef;

class UITechTreeElementWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<TechDef> tech, UIDialogWindowData::Buttons buttons, std::string bottomLabel,
                   std::string topLabel) {
        techDef = std::move(tech);
        this->buttons = std::move(buttons);
        this->bottomLabel = std::move(bottomLabel);
        this->topLabel = std::move(topLabel);
    }

    Ref<TechDef> techDef;
    UIDialogWindowData::Buttons buttons;
    std::string bottomLabel;  // a text id; empty for none
    std::string topLabel;     // a text id
};

// One tech of the tree, larger, with what it unlocks and the buttons under it.
class UITechTreeElementWindow : public MireWindow<UITechTreeElementWindowData> {
private:
    REFLECTED(UITechTreeElementWindow);
};

}  // namespace hollowmere
