/*
 * Takes items out of a container item's inventory and answers what it holds, opening the bags
 * among its entries where the caller allows it. The removals by id, group and star group all lead
 * to RemoveItemFromInventory, which differs between them only by the match condition it is given.
 * An entry leaves either whole or as a split-off piece, and the fill size is recalculated once the
 * entries have changed. Removals that must be all or nothing first ask the matching Has method and
 * only then start to take. Some searches report failure with Item::Empty() and others with null,
 * so the result has to be tested accordingly.
 */
#include <algorithm>
#include <vector>

#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/SinglePieceMoves.h"

namespace hollowmere {

namespace {

using Items = List<Ref<Item>>;

// Stacks are compared by unique id, not by reference. A null other matches nothing, which is how
// callers say that no bag is to be ignored.
bool IsSameStack(const Ref<Item>& entry, const Ref<Item>& other) {
    return other && entry->UniqueId() == other->UniqueId();
}

// The parameter is a copy, so the container keeps its own order and callers can remove entries
// from it while they walk the result.
Items LastFirst(Items items) {
    items.Reverse();
    return items;
}

// Finds only the bags that lie directly in the container; a bag inside a bag is reached by the
// recursion of the caller.
Items BagsOf(const Item& container) {
    return container.GetInventory().FindAll([](const Ref<Item>& entry) { return entry->IsBag(); });
}

// The entry itself when all of it is wanted, otherwise a piece of it.
Ref<Item> TakeFromEntry(Item& container, const Ref<Item>& entry, int pieces) {
    // From a stack of 5, a request for 3 splits off a piece and leaves the stack in place, while
    // 5, 8 or ALL takes the entry itself out. The caller still has to recalculate the fill size.
    if (pieces != Item::ALL && pieces < entry->Count()) return entry->Split(pieces);
    container.GetInventory().Remove(entry);
    return entry;
}

// An entry that has no durability property never qualifies, not even for a needed durability of 0.
bool IsDurableEnough(const Ref<Item>& entry, std::string_view itemId, float needDurability) {
    if (entry->id != itemId) return false;
    const auto wear = entry->GetProperty<DurabilitySerializedItemProperty>();
    return wear && wear->Durability() >= needDurability;
}

// Tries the container's own entries, bags included, before it looks inside the bags, depth first.
// On failure found holds the empty item, not null.
template <class Predicate>
bool FindEntry(const Item& container, const Predicate& matches, Ref<Item>& found) {
    found = container.GetInventory().Find(matches);
    if (found) return true;
    for (const Ref<Item>& bag : BagsOf(container)) {
        if (FindEntry(*bag, matches, found)) return true;
    }
    found = Item::Empty();
    return false;
}

// Each id is checked on its own, so the map must hold summed amounts. With 4 pieces in store, two
// separate needs of 3 would both pass, but their sum of 6 does not.
bool Holds(const Item& container, const OrderedMap<std::string, int>& piecesById) {
    return piecesById.Keys().All(
        [&](const std::string& itemId) { return container.HasItemQuantityInInventory(itemId, piecesById[itemId]); });
}

// The pieces of each id that a removal still wants, looked up by bisection. The ids are those of the map given,
// which outlives this.
class PiecesStillWanted {
public:
    explicit PiecesStillWanted(const OrderedMap<std::string, int>& piecesById) {
        pieces.reserve(piecesById.Count());
        for (int index = 0; index < piecesById.Count(); ++index) {
            pieces.emplace_back(piecesById.KeyAt(index), piecesById.ValueAt(index));
        }
        // Of bisects by id and depends on this order. The ids are the keys of a map and so differ,
        // which means the amounts never decide it.
        std::sort(pieces.begin(), pieces.end());
    }

    // Null for an id that is not wanted.
    int* Of(std::string_view itemId) {
        const auto found = std::lower_bound(pieces.begin(), pieces.end(), itemId,
                                            [](const auto& wanted, std::string_view id) { return wanted.first < id; });
        // The bisection stops at the first id that is not smaller, which may be a different one,
        // hence the comparison. The pointer lets the caller write the remaining amount back, and
        // it stays valid because the list does not grow after construction.
        return found != pieces.end() && found->first == itemId ? &found->second : nullptr;
    }

private:
    std::vector<std::pair<std::string_view, int>> pieces;
};

}  // namespace

// Takes from the source bag first, then from the container's own entries starting at the last, and
// at the end from the other bags. It may return fewer pieces than asked for. Bags are emptied by
// the same method, but the ignored bag is not passed down to them.
Items Item::RemoveItemFromInventory(std::string_view itemId, int pieces, MatchCondition removeCondition,
                                    const Ref<Item>& ignoredBag, const Ref<Item>& sourceBag, bool ignoreAllBags) {
    Items removed;
    // Worked out anew from what has been removed so far: 10 wanted and 4 removed leaves 6. ALL is
    // passed through unchanged, and any other negative request comes to 0 and takes nothing.
    const auto stillWanted = [&] { return pieces == ALL ? ALL : std::max(0, pieces - GetItemsTotalCount(removed)); };
    const auto takeFromBag = [&](const Ref<Item>& bag) {
        if (stillWanted() != 0) removed.AddRange(bag->RemoveItemFromInventory(itemId, stillWanted(), removeCondition));
    };
    const Ref<ItemDef> itemDef = GameBalance::Me()->GetData<ItemDef>(itemId);
    // Without a definition for the id, or when the id is that of a bag, bags are not opened in the
    // loop but tested like any other entry.
    const bool mayLieInBags = !ignoreAllBags && itemDef && !itemDef->isBag;

    if (sourceBag && !ignoreAllBags) takeFromBag(sourceBag);
    Items bags;
    // Walks a reversed copy, because TakeFromEntry removes entries from the inventory during the
    // loop.
    for (const Ref<Item>& entry : LastFirst(inventory)) {
        if (stillWanted() == 0) break;
        // The source bag had its turn above, so it is neither searched twice nor taken out itself.
        if (entry == sourceBag) continue;
        if (mayLieInBags && entry->IsBag() && !IsSameStack(entry, ignoredBag)) {
            // Bags are only noted here, so that loose entries further to the front are used up
            // before any bag is opened.
            bags.Add(entry);
        } else if (!removeCondition || removeCondition(entry, itemId)) {
            removed.Add(TakeFromEntry(*this, entry, stillWanted()));
        }
    }
    for (const Ref<Item>& bag : bags) takeFromBag(bag);

    // Needed even if only bags gave something. The bags have recalculated their own fill size at
    // the end of their calls.
    CalculateInventoryFillSize();
    return removed;
}

// Considers only the last entry with this id and does not look into bags; -1 means there is
// nothing to take. The index holds only until the inventory changes, and TakeOnePiece uses it
// unchecked.
int StackToTakeOnePieceFrom(const Item& container, std::string_view itemId) {
    const int index =
        container.GetInventory().FindLastIndex([&](const Ref<Item>& entry) { return entry->id == itemId; });
    return index >= 0 && container.GetInventory()[index]->Count() >= 1 ? index : -1;
}

// Without a wanted split, a stack of 3 just drops to 2 and the result is null. The last piece of a
// stack is returned as the entry itself, whatever the flag says.
Ref<Item> TakeOnePiece(Item& container, int index, bool ifSplitWanted) {
    const Ref<Item> entry = container.GetInventory()[index];
    Ref<Item> piece;
    if (entry->Count() > 1) {
        if (ifSplitWanted) {
            piece = entry->Split(1);
        } else {
            entry->SetCount(entry->Count() - 1);
        }
    } else {
        container.GetInventory().Remove(entry);
        piece = entry;
    }
    container.CalculateInventoryFillSize();
    return piece;
}

Items Item::RemoveItemsFromInventoryById(const OrderedMap<std::string, int>& piecesById) {
    Items removed;
    // One bag is enough to need the removal id by id, since the single pass below does not open
    // bags. The result is then grouped by id, whereas the single pass returns it by position from
    // the last entry on.
    if (inventory.Any([](const Ref<Item>& entry) { return entry->IsBag(); })) {
        for (const auto& [itemId, pieces] : piecesById) removed.AddRange(RemoveItemFromInventoryById(itemId, pieces));
        return removed;
    }
    // The entries are taken from the last one on, as one removal per id would; the ids do not meet.
    PiecesStillWanted stillWanted(piecesById);
    List<Ref<Item>> kept;
    kept.Reserve(inventory.Count());
    for (int index = inventory.Count() - 1; index >= 0; --index) {
        const Ref<Item>& entry = inventory[index];
        int* wanted = stillWanted.Of(entry->id);
        // Kept whole: ids nobody asked for, ids already served in full, and negative amounts other
        // than ALL, which take nothing in RemoveItemFromInventory either.
        if (!wanted || *wanted == 0 || (*wanted < 0 && *wanted != ALL)) {
            kept.Add(entry);
        } else if (*wanted != ALL && *wanted < entry->Count()) {
            // With 3 wanted from a stack of 5, the 3 split off go out and the stack stays with 2.
            removed.Add(entry->Split(*wanted));
            *wanted = 0;
            kept.Add(entry);
        } else {
            removed.Add(entry);
            // With 7 wanted and a stack of 5 taken whole, 2 are left for the entries further to
            // the front. ALL must not be reduced, or it would turn into an ordinary number.
            if (*wanted != ALL) *wanted = std::max(0, *wanted - entry->Count());
        }
    }
    // The entries were collected from last to first, so this restores their former order.
    kept.Reverse();
    inventory = std::move(kept);
    CalculateInventoryFillSize();
    return removed;
}

Items Item::RemoveItemFromInventoryById(std::string_view itemId, int pieces, const Ref<Item>& ignoredBag,
                                        const Ref<Item>& sourceBag, bool ignoreAllBags) {
    return RemoveItemFromInventory(itemId, pieces, IsItemTheSameByItemId, ignoredBag, sourceBag, ignoreAllBags);
}

// The group id travels in the place of the item id: the condition reads it as a group, while the
// choice to open bags looks for an item definition under it.
Items Item::RemoveItemFromInventoryByGroup(std::string_view groupId, int pieces) {
    return RemoveItemFromInventory(groupId, pieces, IsItemTheSameByGroupId);
}

Items Item::RemoveItemFromInventoryByStarGroup(std::string_view groupId, int pieces) {
    return RemoveItemFromInventory(groupId, pieces, IsItemTheSameByStarGroupId);
}

// Stops at the first stack with this id, in the container or in a bag at any depth. A stack with
// fewer pieces than asked for is taken whole, and the shortfall is not sought elsewhere.
Ref<Item> Item::RemoveItemFromInventoryByUID(const SGuid& guid, int pieces) {
    if (pieces == 0) return Empty();
    for (const Ref<Item>& entry : inventory) {
        if (entry->uniqueId == guid) {
            const Ref<Item> taken = TakeFromEntry(*this, entry, pieces);
            CalculateInventoryFillSize();
            return taken;
        }
        if (!entry->IsBag()) continue;
        // An empty result means that the bag does not hold the stack, so the search goes on.
        if (const Ref<Item> taken = entry->RemoveItemFromInventoryByUID(guid, pieces); !taken->IsEmpty()) return taken;
    }
    return Empty();
}

Items Item::RemoveAllItems() {
    // The inventory is emptied before the fill size is worked out. Bags come out whole, with their
    // contents.
    Items removed = LastFirst(std::exchange(inventory, {}));
    CalculateInventoryFillSize();
    return removed;
}

// An index out of range gives null here, not the empty item.
Ref<Item> Item::RemoveItemAt(int index) {
    if (!inventory.HasIndex(index)) return {};
    const Ref<Item> removed = inventory.TakeAt(index);
    CalculateInventoryFillSize();
    return removed;
}

bool Item::RemoveItemsFromInventory(const Items& items) {
    // Checked on sums for all ids before anything is taken, so a failure leaves the inventory
    // untouched.
    if (!HasItemsByItemId(items)) return false;
    for (const auto& [itemId, pieces] : SumById(items)) {
        if (pieces > 0) RemoveItemFromInventoryById(itemId, pieces);
    }
    return true;
}

bool Item::RemoveItemsFromInventoryByUniqueId(const Items& items) {
    if (!HasItemsByUniqueId(items)) return false;
    // Walks a snapshot, since the list given may be the very inventory that the removals change.
    for (const Ref<Item>& item : items.Snapshot()) RemoveItemFromInventoryByUID(item->uniqueId);
    return true;
}

// Goes from the first entry on and opens a bag when it meets it, provided the item may be put into
// such a bag. The result is null if nothing is durable enough, which is also what lets the loop
// continue after a fruitless bag.
Ref<Item> Item::GetAndRemoveItemWithEnoughDurability(std::string_view itemId, float needDurability) {
    const Ref<ItemDef> itemDef = GameBalance::Me()->GetData<ItemDef>(itemId);
    Ref<Item> taken;
    for (const Ref<Item>& entry : inventory) {
        if (IsDurableEnough(entry, itemId, needDurability)) {
            taken = TakeFromEntry(*this, entry, ALL);
        } else if (itemDef && entry->IsBag() && itemDef->CanBeInsertedInBag(entry->Definition())) {
            taken = entry->GetAndRemoveItemWithEnoughDurability(itemId, needDurability);
        }
        if (taken) break;
    }
    CalculateInventoryFillSize();
    return taken;
}

bool Item::CanTakeAnyItemsExistingInMeFromOtherInventory(const Ref<Item>& otherInventory, bool ignoreMyBags,
                                                         bool ignoreOtherBags) {
    if (!otherInventory || HasProperty<TakeOnlySerializedItemProperty>()) return false;
    const OrderedSet<std::string> knownIds = CollectUniqueItemIds(ignoreMyBags);
    const auto canTake = [&](const Ref<Item>& entry) {
        if (!entry->IsStackable() || !knownIds.Contains(entry->id)) return false;
        // Room for a single piece is enough for a yes; the whole stack need not fit.
        return CanAddItemCountToInventory(entry, entry->count, true, {}, ignoreMyBags) > 0;
    };
    return otherInventory->inventory.Any([&](const Ref<Item>& entry) {
        return canTake(entry) || (!ignoreOtherBags && entry->IsBag() && entry->inventory.Any(canTake));
    });
}

Items Item::TakeAllItemsExistingInMeFromOtherInventory(const Ref<Item>& otherInventory, bool ignoreMyBags,
                                                       bool ignoreOtherBags) {
    Items touched;
    if (!otherInventory || HasProperty<TakeOnlySerializedItemProperty>()) return touched;
    // Collected once before the moves. They bring in only ids that are already in the set, so it
    // stays complete.
    const OrderedSet<std::string> knownIds = CollectUniqueItemIds(ignoreMyBags);
    const auto takeOver = [&](const Ref<Item>& holder, const Ref<Item>& entry) {
        if (!entry->IsStackable() || !knownIds.Contains(entry->id)) return false;
        Items added;
        // Offers a new stack and then removes from the holder only as many pieces as were added:
        // of 10 offered with room for 6, 4 stay behind. The removal goes by id, so pieces may come
        // off another stack of the same id.
        if (!AddItemToInventory(New<Item>(entry->id, entry->count), added, {}, ignoreMyBags)) return false;
        holder->RemoveItemFromInventoryById(entry->id, GetItemsTotalCount(added), {}, {}, ignoreOtherBags);
        return true;
    };

    // A reversed copy, because takeOver changes the list. Last first is also the order in which
    // the removal by id takes pieces.
    for (const Ref<Item>& entry : LastFirst(otherInventory->inventory)) {
        if (takeOver(otherInventory, entry)) touched.AddUnique(otherInventory);
        if (ignoreOtherBags || !entry->IsBag()) continue;
        for (const Ref<Item>& inner : LastFirst(entry->inventory)) {
            if (takeOver(entry, inner)) touched.AddUnique(inner);
        }
    }
    return touched;
}

// Bags are counted one level deep: 3 loose pieces and 4 in a bag give 7, but a bag inside that bag
// adds nothing. The ignored bag is left out together with its contents.
int Item::GetTotalCountInInventory(std::string_view itemId, const Ref<Item>& ignoredBag, bool ignoreAllBags) const {
    if (itemId.empty()) return 0;
    int total = 0;
    for (const Ref<Item>& entry : inventory.Items()) {
        if (IsSameStack(entry, ignoredBag)) continue;
        if (entry->id == itemId) total += entry->count;
        if (!ignoreAllBags && entry->IsBag()) total += entry->GetTotalCountInInventory(itemId, {}, true);
    }
    return total;
}

// Unlike the count by item id, this one follows bags to any depth.
int Item::GetTotalCountInInventory(const SGuid& guid) const {
    int total = 0;
    for (const Ref<Item>& entry : inventory.Items()) {
        if (entry->uniqueId == guid) total += entry->count;
        if (entry->IsBag()) total += entry->GetTotalCountInInventory(guid);
    }
    return total;
}

// A bag adds its own id as well as those of its direct entries, but bags inside it are not opened.
OrderedSet<std::string> Item::CollectUniqueItemIds(bool ignoreBags) const {
    OrderedSet<std::string> ids;
    for (const Ref<Item>& entry : inventory) {
        ids.Add(entry->id);
        if (!ignoreBags && entry->IsBag()) ids.AddRange(entry->CollectUniqueItemIds(true));
    }
    return ids;
}

bool Item::TryGetItemInInventory(std::string_view itemId, Ref<Item>& itemResult) const {
    return FindEntry(*this, [&](const Ref<Item>& entry) { return entry->id == itemId; }, itemResult);
}

bool Item::TryGetItemInInventoryByGUID(std::string_view guidText, Ref<Item>& itemResult) const {
    return FindEntry(*this, [&](const Ref<Item>& entry) { return entry->uniqueId.Id() == guidText; }, itemResult);
}

bool Item::TryGetItemInInventoryByGroupId(std::string_view groupId, Ref<Item>& itemResult) const {
    return FindEntry(*this, [&](const Ref<Item>& entry) { return IsItemTheSameByGroupId(entry, groupId); }, itemResult);
}

// Null if the item is null, lies loose in the container or sits deeper than one bag.
Ref<Item> Item::TryFindSourceBagForItem(const Ref<Item>& item) const {
    const auto isTheItem = [&](const Ref<Item>& entry) { return IsSameStack(entry, item); };
    return BagsOf(*this).Find([&](const Ref<Item>& bag) { return bag->inventory.Any(isTheItem); });
}

bool Item::IsOfType(ItemType type) const { return Definition() && Definition()->type == type; }

// Looks at the container's own entries only, and gives the empty item instead of null when none
// has the type.
Ref<Item> Item::GetItemByType(ItemType type) const {
    const Ref<Item> found = inventory.Find([&](const Ref<Item>& entry) { return entry->IsOfType(type); });
    return found ? found : Empty();
}

int Item::GetLastItemIndexInInventory(std::string_view itemId) const {
    return inventory.FindLastIndex([&](const Ref<Item>& entry) { return entry->id == itemId; });
}

Ref<Item> Item::GetLastItemInInventory(std::string_view itemId) const {
    const int index = GetLastItemIndexInInventory(itemId);
    return index < 0 ? nullptr : inventory[index];
}

bool Item::HasItemQuantityInInventory(std::string_view itemId, int pieces) const {
    return GetTotalCountInInventory(itemId) >= pieces;
}

bool Item::HasItemByItemId(std::string_view itemId, int pieces) const {
    return HasItemQuantityInInventory(itemId, pieces);
}

bool Item::HasItemsByItemId(const Items& items) const { return Holds(*this, SumById(items)); }

// Each item is compared with its own count by unique id, and the amounts are not summed over the
// list.
bool Item::HasItemsByUniqueId(const Items& items) const {
    return items.All([&](const Ref<Item>& item) { return GetTotalCountInInventory(item->uniqueId) >= item->count; });
}

bool Item::HasItemsWithIds(const List<Ref<NeedItemData>>& items, const Ref<WgoData>& wgoData) const {
    return HasItemsWithIds(items, 1, wgoData);
}

bool Item::HasItemsWithIds(const List<Ref<NeedItemData>>& items, int multiplicator, const Ref<WgoData>& wgoData) const {
    return Holds(*this, NeedItemData::SumById(items, multiplicator, wgoData));
}

bool Item::HasItemsByItemType(ItemType type) const {
    return inventory.Any([&](const Ref<Item>& entry) { return entry->IsOfType(type); });
}

// Does not look into bags, while GetAndRemoveItemWithEnoughDurability does, so that method may
// still find an item after a false here.
bool Item::HasItemWithEnoughDurability(std::string_view itemId, float needDurability) const {
    return inventory.Any([&](const Ref<Item>& entry) { return IsDurableEnough(entry, itemId, needDurability); });
}

}  // namespace hollowmere
