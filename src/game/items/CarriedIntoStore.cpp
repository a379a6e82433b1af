/*
 * Moves the keeper's overhead item into a store and then notifies him of the count held and the
 * total that would fit. The second function can also be called alone, since it works only from the
 * store's present contents.
 */
#include "game/items/CarriedIntoStore.h"

#include <limits>

#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/hud/UINotificator.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

void StackCarriedItemIn(const Ref<WgoData>& store, const Ref<Item>& carried) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    if (!keeper || !store || !carried) return;
    // Read before the insert, so that the notice does not depend on what the insert leaves of the
    // carried item.
    const Ref<ItemDef> kind = carried->Definition();
    keeper->InsertOverheadItemTo(store, carried);
    TellHowFullTheStoreIs(store, kind);
}

void TellHowFullTheStoreIs(const Ref<WgoData>& store, const Ref<ItemDef>& kind) {
    const Ref<Inventory> inventory = store ? store->GetInventory() : nullptr;
    if (!kind || !inventory) return;
    const Ref<Item> stock = inventory->Data();
    const int held = stock->GetTotalCountInInventory(kind->id);
    // Asking for a huge count turns the answer into the free room; half the maximum leaves
    // headroom for sums with it.
    const int room = stock->CanAddItemCountToInventory(kind, std::numeric_limits<int>::max() / 2);
    // A store holding 1 with room for 0 stays silent, while one holding 3 with room for 7 reports
    // 3 and 10.
    if (held == 0 || held + room <= 1) return;
    const std::string text = MireLocBase::L("notice_stacked", MireLocBase::L(store->id), held, held + room);
    UINotificator::Instance()->ShowSimpleTextWithIconNotification("notice_stacked", kind->iconId, text);
}

}  // namespace hollowmere
