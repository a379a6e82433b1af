/*
 * Shows an item's name, cell and signed count for gains and losses. Draw fills the whole panel,
 * while a further gain goes through AddCountToItem, which changes only the timer, the total and
 * the count label.
 */
#include "game/ui/hud/notifications/UIItemNotifications.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/foundation/MirePooler.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UIItemNotification, UIBaseNotification) {
    FIELD(itemCell);
    FIELD(nameLabel);
    FIELD(countLabel);
}
REFLECT(UIItemAddNotification, UIItemNotification) {}
REFLECT(UIItemRemoveNotification, UIItemNotification) {}

void UIItemNotification::Draw() {
    const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
    // An id without a definition is itself used as the text id for the name.
    nameLabel->SetText(definition ? definition->GetHeader() : MireLocBase::L(itemId));
    UpdateCountLabel();
    if (itemCell) itemCell->Draw(New<Item>(itemId, displayingCount));
}

void UIItemNotification::UpdateCountLabel() {
    // A single item shows no number: 1 hides the label, 3 shows "+3" or "-3" by the subclass's
    // sign.
    countLabel->GetSceneObject()->SetActive(displayingCount > 1);
    countLabel->SetText(Format("{0}{1}", CountSign(), displayingCount));
}

void UIItemAddNotification::AddCountToItem(int value) {
    // The time starts over with each gain. A panel at 2 that gets 3 more then reads "+5".
    SetCurrentTime(0);
    SetDisplayingCount(DisplayingCount() + value);
    UpdateCountLabel();
}

void UIItemAddNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

void UIItemRemoveNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

}  // namespace hollowmere
