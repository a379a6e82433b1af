#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftDef;
class ICraftable;
class ItemCount;
class MultiInventory;
class NeedItemData;

// Whether a craft's station, or the body or bag in it that the craft names, has room for what the craft moves there:
// its needs, when they go to the station, the items it adds at its start, and the organ it puts into a body.
namespace CraftTransferRoom {

bool HasRoomForTransfers(const CraftDef& craft, const List<Ref<NeedItemData>>& needs,
                         const List<Ref<ItemCount>>& startItems, const Ref<ICraftable>& host,
                         const Ref<MultiInventory>& sources);

}  // namespace CraftTransferRoom
}  // namespace hollowmere
