/*
 * Writes the amount returned by its record's callback into the label as coin text, with a test
 * drawing that takes the same path.
 */
#include "game/ui/tooltips/widgets/MoneyWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/town/Trading.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {

namespace {

constexpr int TEST_AMOUNT = 11111;  // one gold, eleven silver, eleven bronze

int TestAmount() { return TEST_AMOUNT; }

}  // namespace

REFLECT(MoneyWidgetData, MireWidgetDataBase) {}

REFLECT(MoneyWidget, MireWidgetBase) { FIELD(moneyLabel); }

void MoneyWidget::Redraw() {
    // A missing record or an unset callback shows as an amount of 0, replacing the previous text.
    const int amount = data && data->Money ? data->Money() : 0;
    moneyLabel->SetText(Trading::FormatMoney(amount, true, " ", GameResIconType::MoneyBig));
}

void MoneyWidget::TestDraw() {
    const Ref<MoneyWidgetData> record = New<MoneyWidgetData>();
    record->Money = {Unowned, &TestAmount};
    Draw(record);
}

}  // namespace hollowmere
