/*
 * Lets an order check, fill and empty a gardener's cargo by item id and count; Construct has to be
 * called first, as the cargo methods rely on the gardener it stores.
 */
#include "game/zombies/ZombieGardenerOrderExecutor.h"

#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

void ZombieGardenerOrderExecutor::Construct(Ref<ZombieWgoData> gardener) { zombieWgoData = std::move(gardener); }

bool ZombieGardenerOrderExecutor::CanAddItem(const Ref<Item>& item) {
    // An absent or empty stack always fits, so the gardener is asked about real items only.
    if (!item || item->IsEmpty()) return true;
    return zombieWgoData->GardenerCanCarry(item);
}

bool ZombieGardenerOrderExecutor::HasItem(const Ref<Item>& item) {
    return zombieWgoData->GardenerCargo()->Data()->HasItemQuantityInInventory(item->id, item->Count());
}

void ZombieGardenerOrderExecutor::AddItem(const Ref<Item>& item) {
    zombieWgoData->GardenerCargo()->AddItemToInventory(New<Item>(item->id, item->Count()));
}

void ZombieGardenerOrderExecutor::RemoveItem(const Ref<Item>& item) {
    zombieWgoData->GardenerCargo()->RemoveItemById(item->id, item->Count());
}

}  // namespace hollowmere
