#pragma once

#include "game/ui/hud/bubbles/ObjectStatusWidgetData.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

// An icon with a value over an object: its quality, its fuel, the days left.
class UIQualityTooltipWidget : public MireWidget<UIQualityTooltipWidgetData> {
public:
    using MireWidget::Draw;
    void Draw(Ref<UIQualityTooltipWidgetData> record) override;
    void Hide() override {}
    void TestDraw() override {}

private:
    REFLECTED(UIQualityTooltipWidget);

    void ShowMeaning();

    Weak<TextLabel> iconLabel;
    Weak<TextLabel> label;
};

}  // namespace hollowmere
