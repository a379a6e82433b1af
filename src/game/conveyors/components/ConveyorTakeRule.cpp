/*
 * Decides from the receiver's white and black lists whether it lets a kind of item in, without
 * looking at what the receiver holds.
 */
#include "game/conveyors/components/ConveyorTakeRule.h"

#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/ItemFilter.h"

namespace hollowmere {

bool ReceiverHasItemLists(const WGODef* receiver) {
    if (!receiver) return false;
    const bool hasWhiteList = receiver->inventoryWhiteList && !receiver->inventoryWhiteList->IsEmpty();
    const bool hasBlackList = receiver->inventoryBlackList && !receiver->inventoryBlackList->IsEmpty();
    return hasWhiteList || hasBlackList;
}

bool ReceiverTakesKind(const WGODef* receiver, const Ref<ItemDef>& itemDef) {
    // A null receiver has no lists and leaves here, so the reads below always have a definition.
    if (!ReceiverHasItemLists(receiver)) return true;
    const Ref<WhiteListItemFilter>& whiteList = receiver->inventoryWhiteList;
    const Ref<BlackListItemFilter>& blackList = receiver->inventoryBlackList;
    // An empty white list counts as no list and does not shut everything out. When both lists are
    // filled, a kind must be on the white one and off the black one, so a kind on both is refused.
    if (whiteList && !whiteList->IsEmpty() && !whiteList->Contains(itemDef)) return false;
    return !(blackList && !blackList->IsEmpty() && blackList->Contains(itemDef));
}

bool ReceiverTakesKind(const WGODef* receiver, const ItemDef& kind) { return ReceiverTakesKind(receiver, &kind); }

}  // namespace hollowmere
