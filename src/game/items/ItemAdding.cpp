#include <algorithm>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/ItemFilter.h"
#include "game/items/SinglePieceMoves.h"

namespace hollowmere {

namespace {

using Items = List<Ref<Item>>;

bool GrowsByItself(const Item& container) { return container.HasProperty<AutoExpandSerializedItemProperty>(); }

// A take-only container that grows has exactly the slots it fills.
bool SizeFollowsFill(const Item& container) {
    return GrowsByItself(container) && container.HasProperty<TakeOnlySerializedItemProperty>();
}

int FreeSlots(Item& container) {
    const int filled = container.InventoryFillSize();
    return (GrowsByItself(container) ? Item::AUTO_EXPAND_SIZE_LIMIT : container.InventorySize()) - filled;
}

bool PassesFilters(const Item& container, const Ref<ItemDef>& itemDef) {
    const auto white = container.GetProperty<WhiteListFilterSerializedItemProperty>();
    if (white && white->WhiteList() && !white->WhiteList()->Contains(itemDef)) return false;
    const auto black = container.GetProperty<BlackListFilterSerializedItemProperty>();
    return !(black && black->BlackList() && black->BlackList()->Contains(itemDef));
}

Items BagsFor(const Item& container, const Ref<ItemDef>& itemDef, const Ref<Item>& ignoredBag, bool ignoreAllBags) {
    if (ignoreAllBags) return {};
    return container.GetInventory().FindAll([&](const Ref<Item>& entry) {
        if (entry->IsEmpty() || !entry->IsBag()) return false;
        return entry->Accepts(itemDef) && !(ignoredBag && entry->UniqueId() == ignoredBag->UniqueId());
    });
}

Items BagsHolding(const Items& bags, const std::string& itemId) {
    return bags.FindAll([&](const Ref<Item>& bag) { return bag->HasItemByItemId(itemId); });
}

// An emptied entry is no stack any more: it has given its slot back.
int64_t RoomOnStacks(const Item& container, const ItemDef& itemDef) {
    int64_t room = 0;
    for (const Ref<Item>& entry : container.GetInventory().Items()) {
        if (entry->id == itemDef.id && !entry->IsEmpty()) room += std::max(0, itemDef.stackCount - entry->Count());
    }
    return room;
}

std::strong_ordering CompareEntries(const Item& a, const Item& b) {
    const auto sortOrder = [](const Item& item) { return item.Definition() ? item.Definition()->sortOrder : 0; };
    if (const auto order = sortOrder(a) <=> sortOrder(b); order != 0) return order;
    if (const auto order = a.id <=> b.id; order != 0) return order;
    return b.Count() <=> a.Count();
}

// The entries may be out of order by now; this search still gives one definite place.
int InsertionIndex(const Items& entries, const Item& item) {
    int low = 0;
    int high = entries.Count() - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const auto order = CompareEntries(*entries[middle], item);
        if (order == 0) return middle;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void OpenEntry(Item& container, const Ref<Item>& entry) {
    const int slotsNeeded = container.InventoryFillSize() + 1;
    if (GrowsByItself(container)) container.SetInventorySize(std::max(container.InventorySize(), slotsNeeded));
    container.InsertItemToInventory(entry);
}

// The place is found first, so a source that finds none is left untouched.
void PlaceSinglePiece(Item& container, const Ref<Item>& source, const Items& bags, Items& addedItems) {
    const Items roomyBags = bags.FindAll([](const Ref<Item>& bag) { return FreeSlots(*bag) > 0; });
    Ref<Item> holder = BagsHolding(roomyBags, source->id).FirstOrDefault();
    if (!holder) holder = FreeSlots(container) > 0 ? Ref<Item>(&container) : roomyBags.FirstOrDefault();
    if (!holder) return;

    const Ref<Item> piece = source->Split(1, true);
    piece->SetUniqueId(source->UniqueId());
    OpenEntry(*holder, piece);
    addedItems.Add(piece);
}

// Spreads pieces of a stackable source over the places it is shown, until none are left.
class StackPlacement {
public:
    StackPlacement(const Ref<Item>& source, int pieces, Items& addedItems)
        : source(source), left(pieces), addedItems(addedItems) {}

    void FillBags(const Items& bags) {
        for (const Ref<Item>& bag : bags) {
            const int pieces = bag->CanAddItemCountToInventory(source, left, true, {}, true);
            if (pieces < 1) continue;
            bag->AddItemToInventory(New<Item>(source->id, pieces));
            Record(New<Item>(source->id, pieces));
        }
    }

    void TopUpStacks(Item& container) {
        for (const Ref<Item>& entry : container.GetInventory()) {
            const int pieces = entry->IsEmpty() ? 0 : entry->CanAddItemCount(source, left);
            if (pieces < 1) continue;
            entry->SetCount(entry->Count() + pieces);
            Record(New<Item>(source->id, pieces));
        }
    }

    void OpenEntries(Item& container) {
        while (left > 0 && FreeSlots(container) > 0) {
            const Ref<Item> entry = New<Item>(source->id, std::min(left, source->Definition()->stackCount));
            OpenEntry(container, entry);
            Record(entry);
        }
    }

private:
    void Record(const Ref<Item>& placed) {
        addedItems.Add(placed);
        left -= placed->Count();
    }

    Ref<Item> source;
    int left;
    Items& addedItems;
};

using Shortfall = OrderedMap<Ref<ItemDef>, int>;

void SpendFreeSlots(Item& container, const Ref<ItemDef>& itemDef, int& pieces, int& freeSlots) {
    if (itemDef->stackCount < 1 || !container.Accepts(itemDef)) return;
    for (; pieces > 0 && freeSlots > 0; --freeSlots) pieces -= std::min(pieces, itemDef->stackCount);
}

void SpendFreeSlots(Item& container, Shortfall& shortfall) {
    int freeSlots = FreeSlots(container);
    for (const Ref<ItemDef>& itemDef : shortfall.Keys())
        SpendFreeSlots(container, itemDef, shortfall[itemDef], freeSlots);
}

// The general check for a list of one item that the container accepts, as a chest hands one over to a belt: the
// same steps for its one definition, without the counts and the table that the general check makes. False, and no
// answer, for any other list.
bool TryCheckRoomForOne(Item& container, const List<Ref<Item>>& itemsToAdd, bool& fits) {
    if (itemsToAdd.Count() != 1) return false;
    const Ref<Item>& item = itemsToAdd.First();
    if (!item || item->IsEmpty()) return false;
    const Ref<ItemDef> itemDef = item->Definition();
    if (!itemDef || itemDef->id.empty() || !container.Accepts(itemDef)) return false;

    int pieces = item->Count() - container.CanAddItemCountToInventory(itemDef, item->Count(), false);
    int freeSlots = FreeSlots(container);
    SpendFreeSlots(container, itemDef, pieces, freeSlots);
    for (const Ref<Item>& entry : container.GetInventory()) {
        if (!entry->IsBag() || entry->IsEmpty()) continue;
        int bagSlots = FreeSlots(*entry);
        SpendFreeSlots(*entry, itemDef, pieces, bagSlots);
    }
    fits = pieces <= 0;
    return true;
}

// A store that holds more entries than it has slots, as one whose size was lowered, has no slot free; the slots it
// lacks take nothing off the room left on its stacks or in its bags, since the add tops those up all the same.
int64_t SlotsToOpen(Item& container, const Items& bags) {
    if (GrowsByItself(container)) {
        int64_t freeSlots = FreeSlots(container);
        for (const Ref<Item>& bag : bags) freeSlots -= bag->InventoryFillSize();
        return std::max<int64_t>(0, freeSlots);
    }
    int64_t freeSlots = std::max(0, FreeSlots(container));
    for (const Ref<Item>& bag : bags) freeSlots += std::max(0, bag->InventorySize() - bag->InventoryFillSize());
    return freeSlots;
}

// How many of the pieces fit on the container's stacks, in the given bags and, if asked, in free slots.
int RoomFor(Item& container, const ItemDef& itemDef, int countToAdd, bool considerEmptySlots, const Items& bags) {
    int64_t room = RoomOnStacks(container, itemDef);
    for (const Ref<Item>& bag : bags) room += RoomOnStacks(*bag, itemDef);
    if (considerEmptySlots) room += SlotsToOpen(container, bags) * itemDef.stackCount;
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(room, countToAdd)));
}

using Stacks = std::span<const Ref<Item>>;

// The container's stacks of the given ids, grouped by id and in the order they stand within each group; none when an
// entry is a bag.
class StacksOfIds {
public:
    StacksOfIds(const Item& container, const OrderedMap<std::string, int>& piecesById) {
        wantedIds.reserve(piecesById.Count());
        for (int index = 0; index < piecesById.Count(); ++index) wantedIds.push_back(piecesById.KeyAt(index));
        std::sort(wantedIds.begin(), wantedIds.end());
        std::vector<std::pair<Ref<Item>, int>> placed;  // with the position of each
        const List<Ref<Item>>& entries = container.GetInventory();
        for (int position = 0; position < entries.Count(); ++position) {
            const Ref<Item>& entry = entries[position];
            if (entry->IsBag()) {
                holdsBags = true;
                return;
            }
            if (std::binary_search(wantedIds.begin(), wantedIds.end(), std::string_view(entry->id))) {
                placed.emplace_back(entry, position);
            }
        }
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
            return std::tie(a.first->id, a.second) < std::tie(b.first->id, b.second);
        });
        stacks.reserve(placed.size());
        for (const auto& [stack, position] : placed) stacks.push_back(stack);
    }

    bool HoldsBags() const { return holdsBags; }

    Stacks Of(std::string_view itemId) const {
        const auto [first, last] = std::equal_range(stacks.begin(), stacks.end(), itemId, ById{});
        return {first, last};
    }

private:
    struct ById {
        bool operator()(const Ref<Item>& stack, std::string_view id) const { return stack->id < id; }
        bool operator()(std::string_view id, const Ref<Item>& stack) const { return id < stack->id; }
    };

    std::vector<std::string_view> wantedIds;  // the keys of the map given, which outlives this
    std::vector<Ref<Item>> stacks;
    bool holdsBags = false;
};

// One add for a stack. An item that does not stack goes in one piece per add, until none is left or none fits.
void AddAllPieces(Item& container, const Ref<Item>& source, Items& addedItems) {
    Items placed;
    while (container.AddItemToInventory(source, placed)) {
        addedItems.AddRange(placed);
        if (source->IsStackable()) return;
        source->RenewUniqueIdOfRest();
    }
}

// Adds stacks the way AddItemToInventory would in a container without bags. It is given the container's stacks of
// each id and keeps the fill size itself, so it walks none of the other entries.
class CountedPlacement {
public:
    CountedPlacement(Item& container, Items& addedItems)
        : container(container),
          addedItems(addedItems),
          growsByItself(GrowsByItself(container)),
          sizeFollowsFill(SizeFollowsFill(container)),
          filled(container.InventoryFillSize()) {}

    int Filled() const { return filled; }
    void Recount() { filled = container.InventoryFillSize(); }

    void Place(const ItemDef& itemDef, int pieces, Stacks stacks) {
        int left = Room(itemDef, pieces, stacks);
        for (const Ref<Item>& stack : stacks) {
            const int toAdd = stack->IsEmpty() ? 0 : std::min(itemDef.stackCount - stack->Count(), left);
            if (toAdd < 1) continue;
            stack->SetCount(stack->Count() + toAdd);
            addedItems.Add(New<Item>(itemDef, toAdd));
            left -= toAdd;
        }
        while (left > 0 && FreeSlots() > 0) {
            const Ref<Item> entry = New<Item>(itemDef, std::min(left, itemDef.stackCount));
            Open(entry);
            addedItems.Add(entry);
            left -= entry->Count();
        }
    }

private:
    int FreeSlots() const {
        return std::max(0, (growsByItself ? Item::AUTO_EXPAND_SIZE_LIMIT : container.InventorySize()) - filled);
    }

    int Room(const ItemDef& itemDef, int pieces, Stacks stacks) const {
        int64_t room = static_cast<int64_t>(FreeSlots()) * itemDef.stackCount;
        for (const Ref<Item>& stack : stacks) {
            if (!stack->IsEmpty()) room += std::max(0, itemDef.stackCount - stack->Count());
        }
        return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(room, pieces)));
    }

    void Open(const Ref<Item>& entry) {
        if (growsByItself) container.SetInventorySize(std::max(container.InventorySize(), filled + 1));
        List<Ref<Item>>& entries = container.GetInventory();
        entries.Insert(InsertionIndex(entries, *entry), entry);
        ++filled;
        if (sizeFollowsFill) container.SetInventorySize(filled);
    }

    Item& container;
    Items& addedItems;
    const bool growsByItself;
    const bool sizeFollowsFill;
    int filled;
};

}  // namespace

bool Item::Accepts(const Ref<ItemDef>& itemDef) const {
    return itemDef && PassesFilters(*this, itemDef) && (!IsBag() || itemDef->CanBeInsertedInBag(Definition()));
}

int Item::CanAddItemCountToInventory(const Ref<ItemDef>& itemDef, int countToAdd, bool considerEmptySlots,
                                     const Ref<Item>& ignoredBag, bool ignoreAllBags) {
    if (!Accepts(itemDef)) return 0;
    return RoomFor(*this, *itemDef, countToAdd, considerEmptySlots, BagsFor(*this, itemDef, ignoredBag, ignoreAllBags));
}

int Item::CanAddItemCountToInventory(const Ref<Item>& sourceItem, int countToAdd, bool considerEmptySlots,
                                     const Ref<Item>& ignoredBag, bool ignoreAllBags) {
    if (!sourceItem || sourceItem->IsEmpty()) return 0;
    return CanAddItemCountToInventory(sourceItem->Definition(), countToAdd, considerEmptySlots, ignoredBag,
                                      ignoreAllBags);
}

int Item::CanAddItemCountToInventory(const Ref<Item>& sourceItem, bool considerEmptySlots, const Ref<Item>& ignoredBag,
                                     bool ignoreAllBags) {
    if (!sourceItem) return 0;
    return CanAddItemCountToInventory(sourceItem, sourceItem->count, considerEmptySlots, ignoredBag, ignoreAllBags);
}

bool Item::CanAddItemToInventory(const Ref<Item>& sourceItem, bool considerEmptySlots, bool ignoreAllBags) {
    if (!sourceItem) return false;
    return CanAddItemCountToInventory(sourceItem, considerEmptySlots, Ref<Item>(), ignoreAllBags) == sourceItem->count;
}

bool Item::CanAddItemToInventory(std::string_view itemId, int pieces, bool considerEmptySlots, bool ignoreAllBags) {
    if (pieces == 0 || itemId.empty()) return false;
    const Ref<ItemDef> itemDef = GameBalance::Me()->GetData<ItemDef>(itemId);
    return CanAddItemCountToInventory(itemDef, pieces, considerEmptySlots, {}, ignoreAllBags) == pieces;
}

bool Item::CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts, List<Ref<ItemCount>>& cantAddItemsCount) {
    List<Ref<ItemCount>> refused;
    Shortfall shortfall;
    for (const Ref<ItemCount>& wanted : itemCounts) {
        if (wanted->IsEmpty() || !PassesFilters(*this, wanted->Def())) continue;
        if (Accepts(wanted->Def())) {
            shortfall.GetOrAdd(wanted->Def()) += wanted->count;
        } else {
            refused.Add(New<ItemCount>(wanted->Def(), wanted->count));
        }
    }

    for (const auto& [itemDef, pieces] : shortfall) {
        shortfall[itemDef] -= CanAddItemCountToInventory(itemDef, pieces, false);
    }
    SpendFreeSlots(*this, shortfall);
    for (const Ref<Item>& entry : inventory) {
        if (entry->IsBag() && !entry->IsEmpty()) SpendFreeSlots(*entry, shortfall);
    }

    for (const auto& [itemDef, pieces] : shortfall) {
        if (pieces > 0) refused.Add(New<ItemCount>(itemDef, pieces));
    }
    cantAddItemsCount = std::move(refused);
    return cantAddItemsCount.IsEmpty();
}

bool Item::CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts) {
    List<Ref<ItemCount>> refused;
    return CanAddItemsToInventory(itemCounts, refused);
}

bool Item::CanAddItemsToInventory(const Items& itemsToAdd) {
    if (bool fits = false; TryCheckRoomForOne(*this, itemsToAdd, fits)) return fits;
    List<Ref<ItemCount>> itemCounts;
    for (const Ref<Item>& item : itemsToAdd) {
        if (item && !item->IsEmpty()) itemCounts.Add(New<ItemCount>(item));
    }
    return CanAddItemsToInventory(itemCounts);
}

bool Item::CanAddItemsToInventory(const Ref<Item>& inventoryItem) {
    return CanAddItemsToInventory(inventoryItem->inventory);
}

bool Item::AddItemToInventory(const Ref<Item>& sourceItem, Items& addedItems, const Ref<Item>& ignoredBag,
                              bool ignoreAllBags) {
    const Ref<Item> source = sourceItem;  // the argument may point into a list that changes below
    addedItems.Clear();
    if (!source || source->IsEmpty()) return false;
    const Ref<ItemDef> itemDef = source->Definition();
    if (!Accepts(itemDef)) return false;

    // The bags are looked for once: each search walks the whole inventory.
    const Items bags = BagsFor(*this, itemDef, ignoredBag, ignoreAllBags);
    const int countToAdd = RoomFor(*this, *itemDef, source->count, true, bags);
    if (countToAdd == 0) return false;
    if (source->IsStackable()) {
        StackPlacement placement(source, countToAdd, addedItems);
        placement.FillBags(BagsHolding(bags, source->id));
        placement.TopUpStacks(*this);
        placement.OpenEntries(*this);
        placement.FillBags(bags);
        KeepUnaddedCountOnSource(source, source->count, addedItems);
    } else {
        PlaceSinglePiece(*this, source, bags, addedItems);
    }
    CalculateInventoryFillSize();
    return !addedItems.IsEmpty();
}

bool Item::AddItemToInventory(const Ref<Item>& sourceItem, bool ignoreAllBags) {
    Items addedItems;
    return AddItemToInventory(sourceItem, addedItems, {}, ignoreAllBags);
}

bool Item::AddItemsToInventoryById(const OrderedMap<std::string, int>& piecesById, Items& addedItems) {
    addedItems.Clear();
    const StacksOfIds stacksOfIds(*this, piecesById);
    CalculateInventoryFillSize();
    CountedPlacement placement(*this, addedItems);
    bool placedEach = true;
    for (const auto& [itemId, pieces] : piecesById) {
        const int placedBefore = addedItems.Count();
        const Ref<ItemDef> itemDef = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
        const bool plainStack = pieces > 0 && itemId != ItemDef::EMPTY_ITEM_ID && itemDef && itemDef->stackCount > 1;
        if (!stacksOfIds.HoldsBags() && plainStack && Accepts(itemDef)) {
            placement.Place(*itemDef, pieces, stacksOfIds.Of(itemId));
            inventoryFillSize = placement.Filled();
        } else {
            AddAllPieces(*this, New<Item>(itemId, pieces), addedItems);
            placement.Recount();
        }
        placedEach = placedEach && addedItems.Count() > placedBefore;
    }
    return placedEach;
}

bool Item::AddItemsToInventory(const Items& itemsToAdd, Items& addedItems) {
    addedItems.Clear();
    if (!CanAddItemsToInventory(itemsToAdd)) return false;
    for (const Ref<Item>& source : itemsToAdd.Snapshot()) {
        Items placed;
        while (AddItemToInventory(source, placed)) {
            addedItems.AddRange(placed);
            source->RenewUniqueIdOfRest();
        }
    }
    return true;
}

bool Item::AddItemsToInventory(const Ref<Item>& inventoryItem, Items& addedItems) {
    const bool added = AddItemsToInventory(inventoryItem->inventory, addedItems);
    inventoryItem->CalculateInventoryFillSize();
    return added;
}

bool Item::AddItemsToInventory(const Items& itemsToAdd) {
    Items addedItems;
    return AddItemsToInventory(itemsToAdd, addedItems);
}

void Item::InsertItemToInventory(const Ref<Item>& item) {
    inventory.Insert(InsertionIndex(inventory, *item), item);
    CalculateInventoryFillSize();
}

// The general add would open an entry for the piece in an empty container, and a removal recount what is left; both
// answers are plain while each side holds at most that one entry, so only a longer rest is counted again.
bool Item::TryTakeLonePiece(Item& source) {
    if (!inventory.IsEmpty() || inventorySize < 1 || source.inventory.IsEmpty()) return false;
    const Ref<Item> piece = source.inventory.First();
    if (piece->count != 1) return false;
    const Ref<ItemDef> pieceDefinition = piece->Definition();
    if (pieceDefinition && pieceDefinition->isBag && piece->IsBag()) return false;
    if (!Accepts(pieceDefinition)) return false;

    source.inventory.RemoveAt(0);
    if (source.inventory.IsEmpty()) {
        source.inventoryFillSize = 0;
        if (SizeFollowsFill(source)) source.inventorySize = 0;
    } else {
        source.CalculateInventoryFillSize();
    }
    inventory.Add(piece);
    inventoryFillSize = piece->IsEmpty() ? 0 : 1;
    if (SizeFollowsFill(*this)) inventorySize = inventoryFillSize;
    return true;
}

bool Item::TakesAnyLonePiece() const {
    if (inventorySize < 1) return false;
    if (lonePieceRule == LonePieceRule::Unknown)
        lonePieceRule = HasLonePieceRule() ? LonePieceRule::TakesAny : LonePieceRule::Refuses;
    return lonePieceRule == LonePieceRule::TakesAny;
}

bool Item::HasLonePieceRule() const {
    if (GrowsByItself(*this) || IsBag()) return false;
    return !HasProperty<WhiteListFilterSerializedItemProperty>() &&
           !HasProperty<BlackListFilterSerializedItemProperty>();
}

// The two lists trade places, the empty one going to the source: along a belt the piece then moves without a read of
// either list's storage, which lies apart from the containers on pages of its own, a wait at every cell of a long belt.
bool Item::TryTakeKnownLonePiece(Item& source) {
    if (!inventory.IsEmpty() || inventorySize < 1 || source.inventory.Count() != 1) return false;
    std::swap(inventory, source.inventory);
    source.inventoryFillSize = 0;
    inventoryFillSize = 1;
    return true;
}

// Without bags the general add finds no bag to fill. A store with more entries than slots is left to the general add.
bool TakesOnePiece(Item& container, const Ref<ItemDef>& kind) {
    if (!kind || kind->isBag || kind->stackCount < 2 || !container.Accepts(kind)) return false;
    if (container.GetInventory().Any([](const Ref<Item>& entry) { return entry->IsBag(); })) return false;
    const int freeSlots = FreeSlots(container);
    if (freeSlots < 0) return false;
    return freeSlots > 0 || RoomOnStacks(container, *kind) > 0;
}

Ref<Item> AddOnePiece(Item& container, const ItemDef& kind, bool ifShown) {
    Ref<Item> shown;
    bool isOnStack = false;
    for (const Ref<Item>& entry : container.GetInventory()) {
        if (entry->IsEmpty() || entry->id != kind.id || entry->Count() >= kind.stackCount) continue;
        entry->SetCount(entry->Count() + 1);
        if (ifShown) shown = New<Item>(kind, 1);
        isOnStack = true;
        break;
    }
    if (!isOnStack && FreeSlots(container) > 0) {
        shown = New<Item>(kind, 1);
        OpenEntry(container, shown);
    }
    container.CalculateInventoryFillSize();
    return shown;
}

void Item::RenewUniqueIdOfRest() {
    if (!IsEmpty() && !IsStackable()) uniqueId = SGuid::NewGuid();
}

void Item::KeepUnaddedCountOnSource(const Ref<Item>& sourceItem, int originalCount, const Items& addedItems) {
    sourceItem->count = std::max(0, originalCount - GetItemsTotalCount(addedItems));
}

}  // namespace hollowmere
