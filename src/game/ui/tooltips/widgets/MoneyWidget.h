#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

// An amount of money, read afresh at every redraw.
class MoneyWidgetData : public MireWidgetDataBase {
public:
    Callback<int()> Money;
};

// Money with the large coin pictures.
class MoneyWidget : public MireWidget<MoneyWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;
    Ref<TextLabel> MoneyLabel() const { return moneyLabel; }

private:
    REFLECTED(MoneyWidget);

    Weak<TextLabel> moneyLabel;
};

}  // namespace hollowmere
