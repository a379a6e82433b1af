#include "game/ui/hud/notifications/UIMoneyChangedNotification.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/MirePooler.h"
#include "game/town/Trading.h"
#include "game/ui/framework/TextStyle.h"

namespace hollowmere {

REFLECT(UIMoneyChangedNotification, UIBaseNotification) {
    FIELD(label);
    FIELD(plusStyle);
    FIELD(minusStyle);
}

void UIMoneyChangedNotification::AddCount(int value) {
    SetCurrentTime(0);
    displayingCount += value;
    Draw();
}

void UIMoneyChangedNotification::Draw() {
    label->SetText(Trading::FormatMoney(displayingCount, false, " ", GameResIconType::MoneyBig));
    const Ref<TextStyle> style = displayingCount < 0 ? minusStyle : plusStyle;
    if (style) style->ApplyStyle(label);
}

void UIMoneyChangedNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

}  // namespace hollowmere
