/*
 * Adds items to, and takes them from, a container that is itself an entry of an inventory, such as
 * a body with its organs. Adds and removals first look the entry up by item id or by group, then
 * work on that entry's own slots. A miss comes back as an empty item, which they log as an error
 * and answer with false or an empty list. Only the variants that go by group tell a zombie, and
 * only once the container has changed.
 */
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

using Items = List<Ref<Item>>;

// A body that has been raised has a zombie, which must learn of every change to its organs.
void TellZombie(std::string_view groupId, const Ref<Item>& body, const Items& organs,
                void (ZombieWgoData::*notify)(const Ref<Item>&)) {
    if (groupId != "body") return;
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->GetZombie(body->UniqueId());
    if (!zombie) return;
    for (const Ref<Item>& organ : organs) {
        // The zombie is handed the body again before each organ's notice, so with an empty list it
        // is not touched at all.
        zombie->SetZombieItem(body);
        ((*zombie).*notify)(organ);
    }
}

}  // namespace

bool Inventory::CanAddItemsToInventoryConsideringDestination(const Ref<CraftElementBase>& craftEl,
                                                             const List<Ref<ItemCount>>& itemCounts) const {
    const Ref<CraftElement> craft = As<CraftElement>(craftEl);
    if (!craft) return false;
    const Ref<CraftDef> definition = craft->Definition();
    // A nested item that was not found is empty, so it counts as having no room, and nothing is
    // logged for a mere question.
    const auto fitsInto = [&](const Ref<Item>& nested) {
        return !nested->IsEmpty() && nested->CanAddItemsToInventory(itemCounts);
    };
    switch (definition->transferDestinationEnd) {
        // Here the items go into this inventory itself, so no nested entry is looked up. A
        // destination that is not listed takes nothing.
        case TransferDestination::Wgo: return CanAddItemsToInventory(itemCounts);
        case TransferDestination::ItemInside: return fitsInto(GetItemById(definition->destinationItemEnd));
        case TransferDestination::GroupItemInside: return fitsInto(GetItemByGroupId(definition->destinationItemEnd));
        default: return false;
    }
}

bool Inventory::AddItemsToNestedItemById(std::string_view itemId, const Items& itemsToAdd) {
    const Ref<Item> nested = GetItemById(itemId);
    if (nested->IsEmpty()) {
        Log::Error("Add to nested item failed, Can't find nested item [{0}]", itemId);
        return false;
    }
    return nested->AddItemsToInventory(itemsToAdd);
}

bool Inventory::AddItemsToNestedItemByGroupId(std::string_view groupId, const Items& itemsToAdd) {
    const Ref<Item> nested = GetItemByGroupId(groupId);
    if (nested->IsEmpty()) {
        Log::Error("Add to nested item failed, Can't find nested item with group [{0}]", groupId);
        return false;
    }
    // A refused add must return before the notice, or the zombie would hear of organs that the
    // body did not get.
    if (!nested->AddItemsToInventory(itemsToAdd)) return false;
    TellZombie(groupId, nested, itemsToAdd, &ZombieWgoData::OnAddOrgan);
    return true;
}

Items Inventory::RemoveItemsFromNestedItemById(std::string_view itemId, const List<Ref<NeedItemData>>& items,
                                               const Ref<WgoData>& wgoData) {
    const Ref<Item> nested = GetItemById(itemId);
    if (nested->IsEmpty()) {
        Log::Error("Remove from nested item failed, Can't find nested item [{0}]", itemId);
        return {};
    }
    // The wrapper lives for this call only; it lets the needs be matched by `RemoveItems`, with
    // `wgoData`, as for an inventory.
    return New<Inventory>(nested)->RemoveItems(items, wgoData);
}

Items Inventory::RemoveItemsFromNestedItemByGroupId(std::string_view groupId, const List<Ref<NeedItemData>>& items,
                                                    const Ref<WgoData>& wgoData) {
    const Ref<Item> nested = GetItemByGroupId(groupId);
    if (nested->IsEmpty()) {
        Log::Error("Remove from nested item failed, Can't find nested item with group [{0}]", groupId);
        return {};
    }
    // The zombie hears of what really came out, not of what was asked for.
    const Items removed = New<Inventory>(nested)->RemoveItems(items, wgoData);
    TellZombie(groupId, nested, removed, &ZombieWgoData::OnRemoveOrgan);
    return removed;
}

}  // namespace hollowmere
