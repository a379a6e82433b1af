/*
 * Offers a corpse to the inventories of the morgue pallet group, in list order, and stops at the
 * first that takes it.
 */
#include "game/world/data/MorguePallets.h"

#include "game/definitions/MireConsts.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WorldData.h"

namespace hollowmere::MorguePallets {

bool TryLay(WorldData& world, const Ref<Item>& corpse) {
    const Ref<WgoDataList> pallets = world.GetWgoDataListByGroup(MireConsts::MORGUE_PALLETS_GROUP);
    if (!corpse || !pallets) return false;
    // The snapshot keeps the walk steady should adding an item change the group's list.
    for (const Ref<WgoData>& pallet : pallets->Snapshot()) {
        const Ref<Inventory> inventory = pallet->GetInventory();
        if (inventory && inventory->AddItemToInventory(corpse)) return true;
    }
    return false;
}

}  // namespace hollowmere::MorguePallets
