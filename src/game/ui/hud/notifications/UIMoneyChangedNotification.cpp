/*
 * Shows a running sum of money with its source's name and picture. AddCount restarts the time,
 * adds a signed amount and redraws; SetSource only stores ids, so it has to come before the Draw
 * that should show them.
 */
#include "game/ui/hud/notifications/UIMoneyChangedNotification.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/MirePooler.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/town/Trading.h"
#include "game/ui/framework/TextStyle.h"

namespace hollowmere {
namespace {

// Text id used when the source has no name id.
constexpr char PLAIN_MONEY_NAME[] = "ui_notification_money";
constexpr char PLAIN_MONEY_ICON[] = "money";

}  // namespace

REFLECT(UIMoneyChangedNotification, UIBaseNotification) {
    FIELD(label);
    FIELD(nameLabel);
    FIELD(iconImage);
    FIELD(plusStyle);
    FIELD(minusStyle);
}

void UIMoneyChangedNotification::AddCount(int value) {
    SetCurrentTime(0);
    // Gains and losses share one sum: 50 followed by -80 leaves -30.
    displayingCount += value;
    Draw();
}

void UIMoneyChangedNotification::SetSource(std::string nameId, std::string iconId) {
    sourceNameId = std::move(nameId);
    sourceIconId = std::move(iconId);
}

void UIMoneyChangedNotification::Draw() {
    if (nameLabel) nameLabel->SetText(MireLocBase::L(sourceNameId.empty() ? PLAIN_MONEY_NAME : sourceNameId));
    if (iconImage) iconImage->SetSprite(EasySpritesCollection::Instance()->GetSprite(sourceIconId, PLAIN_MONEY_ICON));
    label->SetText(Trading::FormatMoney(displayingCount, false, " ", GameResIconType::MoneyBig));
    // The style follows the sign of the sum, not of the last change: -30 takes minusStyle, while
    // zero takes plusStyle.
    const Ref<TextStyle> style = displayingCount < 0 ? minusStyle : plusStyle;
    if (style) style->ApplyStyle(label);
}

void UIMoneyChangedNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

}  // namespace hollowmere
