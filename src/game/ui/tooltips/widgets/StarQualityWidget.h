#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Slider;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class CraftParamsData;

// The chances of a star craft to reach each star.
class StarQualityWidgetData : public MireWidgetDataBase {
public:
    void Construct(Ref<hollowmere::CraftParamsData> craftParams) { CraftParams = std::move(craftParams); }

    Ref<hollowmere::CraftParamsData> CraftParams;  // its total: 1 bronze is certain, 2 silver, 3 gold
};

class StarQualityWidget : public MireWidget<StarQualityWidgetData> {
public:
    void Redraw() override { RedrawQualityBar(); }
    void TestDraw() override;
    void RedrawQualityBar();

private:
    REFLECTED(StarQualityWidget);

    Weak<Slider> bronzeChanceSlider;
    Weak<Slider> silverChanceSlider;
    Weak<Slider> goldChanceSlider;
    Weak<TextLabel> silverChanceField;
    Weak<TextLabel> goldChanceField;
};

}  // namespace hollowmere
