/*
 * Wraps a container item, which does the actual adding, removing and searching, and tells others
 * about the changes. Adds normally pass through ReportAdd and removals through ReportRemoval;
 * these raise the bag events and then call NotifyItemsAdded or NotifyItemsRemoved, which tell the
 * watcher, raise the item event and climb to the parent inventory. Code that changes the container
 * through Data() skips all of this.
 */
#include "game/items/Inventory.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/items/ItemFilter.h"
#include "game/items/NeedItemData.h"

namespace hollowmere {

namespace {

using Items = List<Ref<Item>>;

constexpr int GRAVE_QUALITY_LIMIT = 999;

// A missing filter and an empty one mean the same here, so swapping one for the other is no
// change.
bool IsBlank(const Ref<ItemFilter>& filter) { return !filter || filter->IsEmpty(); }

bool AreEqual(const Ref<ItemFilter>& a, const Ref<ItemFilter>& b) {
    // If either is blank they are equal only when both are; past this line both can be
    // dereferenced.
    if (IsBlank(a) || IsBlank(b)) return IsBlank(a) == IsBlank(b);
    return a->itemsIds == b->itemsIds && a->groupsIds == b->groupsIds;
}

// Compares the filter held in the container's property with the balance's and replaces the
// property only when they differ. The getter comes in as a member pointer, so that one body serves
// both the white and the black list.
template <class Property, class Filter>
bool SyncFilter(Item& container, Ref<Filter> (Property::*filterOf)() const, const Ref<Filter>& balanceFilter) {
    const Ref<Property> property = container.GetProperty<Property>();
    const Ref<Filter> current = property ? ((*property).*filterOf)() : nullptr;
    if (AreEqual(current, balanceFilter)) return false;

    container.RemoveProperty<Property>();
    // The container gets its own copy, so it does not share the balance's filter object. A blank
    // balance filter leaves the container with no such property at all.
    if (!IsBlank(balanceFilter)) container.AddProperty(New<Property>(New<Filter>(*balanceFilter)));
    return true;
}

}  // namespace

// The watcher and the parent are not among the reflected fields, so whoever needs them has to set
// them again on a loaded inventory.
REFLECT(Inventory, Object) {
    FIELD(inventoryItem);
    FIELD(customViewId);
}

void Inventory::Construct(std::string inventoryId, int inventorySize, std::string viewId) {
    inventoryItem = New<Item>(std::move(inventoryId), 1);
    inventoryItem->SetInventorySize(inventorySize);
    customViewId = std::move(viewId);
}

void Inventory::Construct(std::string inventoryId, int inventorySize, const char* viewId) {
    Construct(std::move(inventoryId), inventorySize, std::string(viewId));
}

void Inventory::Construct(std::string inventoryId, int inventorySize, bool autoExpand) {
    // With two arguments only the overload with the defaulted view id fits, so this does not call
    // itself.
    Construct(std::move(inventoryId), inventorySize);
    if (autoExpand) inventoryItem->AddProperty(New<AutoExpandSerializedItemProperty>());
}

// Takes the item itself as the container, not a copy: what is added here lands in that very item.
// GetInventoryFromBag relies on this to work on a bag's own contents.
void Inventory::Construct(const Ref<Item>& item) { inventoryItem = item; }

Ref<Inventory> Inventory::GetEmpty() { return New<Inventory>(INVENTORY_ITEM_NAME, 0); }
Ref<Inventory> Inventory::GetDefault() { return New<Inventory>(INVENTORY_ITEM_NAME, DEFAULT_INVENTORY_SIZE); }
Ref<Inventory> Inventory::GetCraftInventory(int size) { return New<Inventory>(CRAFT_INVENTORY_ITEM_NAME, size); }

Ref<Inventory> Inventory::Create(int inventorySize, bool isFuelInventory, const Ref<WhiteListItemFilter>& whiteList,
                                 const Ref<BlackListItemFilter>& blackList, std::string customViewId) {
    const Ref<Inventory> inventory = New<Inventory>(INVENTORY_ITEM_NAME, inventorySize, std::move(customViewId));
    const Ref<Item> container = inventory->Data();
    if (isFuelInventory) container->AddProperty(New<FuelContainerSerializedItemProperty>());
    if (!IsBlank(whiteList)) container->AddProperty(New<WhiteListFilterSerializedItemProperty>(whiteList));
    if (!IsBlank(blackList)) container->AddProperty(New<BlackListFilterSerializedItemProperty>(blackList));
    return inventory;
}

Ref<Inventory> Inventory::GetInventoryFromBag(const Ref<Item>& item, const Ref<Inventory>& parentInventory) {
    if (!item || !item->IsBag()) {
        Log::Error("Can't create inventory not from bag item!");
        return {};
    }
    // Set anew each time, so a bag has the size that its definition gives now, whatever size it
    // had before.
    item->SetInventorySize(item->Definition()->bagSize);
    const Ref<Inventory> inventory = New<Inventory>(item);
    inventory->SetParentInventory(parentInventory);
    return inventory;
}

std::string Inventory::ViewId() const { return customViewId.empty() ? inventoryItem->id : customViewId; }

// Asks up the chain of parents, so a bag lying in a take-only inventory refuses the player's items
// as well.
bool Inventory::BlocksPlayerItemInsert() const {
    if (inventoryItem->HasProperty<TakeOnlySerializedItemProperty>()) return true;
    return parentInventory && parentInventory->BlocksPlayerItemInsert();
}

bool Inventory::TryAddItemToInventory(const Ref<Item>& item, Items& addedItems, const Ref<Item>& ignoredBag,
                                      bool ignoreAllBags) {
    // The container's add runs before ReportAdd's body, and the list goes by reference, so
    // ReportAdd sees it already filled.
    return ReportAdd(inventoryItem->AddItemToInventory(item, addedItems, ignoredBag, ignoreAllBags), addedItems);
}

bool Inventory::AddItemToInventory(const Ref<Item>& item, Items& addedItems, const Ref<Item>& ignoredBag,
                                   bool ignoreAllBags) {
    return TryAddItemToInventory(item, addedItems, ignoredBag, ignoreAllBags);
}

bool Inventory::AddItemToInventory(const Ref<Item>& item, const Ref<Item>& ignoredBag, bool ignoreAllBags) {
    Items addedItems;
    return TryAddItemToInventory(item, addedItems, ignoredBag, ignoreAllBags);
}

bool Inventory::AddItemsToInventory(const Ref<Inventory>& other) {
    Items addedItems;
    return ReportAdd(inventoryItem->AddItemsToInventory(other->Data(), addedItems), addedItems);
}

bool Inventory::AddItemsToInventory(const Items& items) {
    Items addedItems;
    return ReportAdd(inventoryItem->AddItemsToInventory(items, addedItems), addedItems);
}

Items Inventory::AddItemsById(const OrderedMap<std::string, int>& piecesById) {
    Items addedItems;
    // Both events can come from one call: if one id finds room and another finds none,
    // OnInventoryFull is raised first and the add event follows with what did fit. Hence the fixed
    // true below, which keeps ReportAdd from raising OnInventoryFull again.
    if (!inventoryItem->AddItemsToInventoryById(piecesById, addedItems)) OnInventoryFull();
    if (!addedItems.IsEmpty()) ReportAdd(true, addedItems);
    return addedItems;
}

// A failed add raises OnInventoryFull alone and ignores the list. After a success the bag events
// come before the general one, so a listener to OnItemsAdd finds the bags already announced.
bool Inventory::ReportAdd(bool succeeded, const Items& addedItems) {
    if (!succeeded) {
        OnInventoryFull();
        return false;
    }
    for (const Ref<Item>& item : addedItems) {
        if (item->IsBag()) OnBagAdded(item);
    }
    NotifyItemsAdded(addedItems);
    return true;
}

Items Inventory::ReportRemoval(Items removedItems) {
    for (const Ref<Item>& item : removedItems) {
        if (item->IsBag()) OnBagRemoved(item);
    }
    // A removal that took nothing stays silent, so callers need not check for it first.
    if (!removedItems.IsEmpty()) NotifyItemsRemoved(removedItems);
    return removedItems;
}

// The watcher hears first, then this inventory's listeners, then the parent, which does the same
// in turn. The chain of parents must not lead back here, or the calls would never end. Bag events
// do not climb; they are raised only where the bag was added or removed.
void Inventory::NotifyItemsAdded(const Items& items) {
    NotifyWatcher();
    OnItemsAdd(items);
    if (parentInventory) parentInventory->NotifyItemsAdded(items);
}

void Inventory::NotifyItemsRemoved(const Items& items) {
    NotifyWatcher();
    OnItemsRemove(items);
    if (parentInventory) parentInventory->NotifyItemsRemoved(items);
}

// Raises this inventory's own event with an empty list; neither the watcher nor the parents hear
// of it, and listeners must cope with a list without items.
void Inventory::ForceTriggerOnItemsAddEventWithoutItems() { OnItemsAdd({}); }

Items Inventory::RemoveItemById(std::string_view itemId, int count, const Ref<Item>& ignoredBag,
                                const Ref<Item>& sourceBag, bool ignoreAllBags) {
    return ReportRemoval(
        inventoryItem->RemoveItemFromInventoryById(itemId, count, ignoredBag, sourceBag, ignoreAllBags));
}

Items Inventory::RemoveItemsById(const OrderedMap<std::string, int>& piecesById) {
    return ReportRemoval(inventoryItem->RemoveItemsFromInventoryById(piecesById));
}

Items Inventory::RemoveItemByGroup(std::string_view groupId, int count) {
    return ReportRemoval(inventoryItem->RemoveItemFromInventoryByGroup(groupId, count));
}

Items Inventory::RemoveItemByStarGroup(std::string_view starGroupId, int count) {
    return ReportRemoval(inventoryItem->RemoveItemFromInventoryByStarGroup(starGroupId, count));
}

Items Inventory::RemoveItems(const List<Ref<NeedItemData>>& items, const Ref<WgoData>& wgoData) {
    return RemoveItems(items, 1, wgoData);
}

// The need's group type chooses whether its id is matched as an item, a group or a star group. A
// need of 2 with a multiplicator of 3 asks for 6. Each need is removed and reported by itself, so
// listeners may hear several events for one call, some of them before the later needs are taken.
Items Inventory::RemoveItems(const List<Ref<NeedItemData>>& items, int multiplicator, const Ref<WgoData>& wgoData) {
    Items removed;
    for (const Ref<NeedItemData>& need : items) {
        const int count = multiplicator * need->GetCount(wgoData);
        switch (need->groupType) {
            case ItemGroup::None: removed.AddRange(RemoveItemById(need->id, count)); break;
            case ItemGroup::Common: removed.AddRange(RemoveItemByGroup(need->id, count)); break;
            case ItemGroup::Star: removed.AddRange(RemoveItemByStarGroup(need->id, count)); break;
        }
    }
    return removed;
}

bool Inventory::RemoveItemFromInventoryByUID(const Ref<Item>& item, int count) {
    const Ref<Item> wanted = item;  // the argument may be the very list element that is about to go
    // An empty item from the container means that nothing was taken, so no event is raised.
    if (inventoryItem->RemoveItemFromInventoryByUID(wanted->UniqueId(), count)->IsEmpty()) return false;
    // Listeners get the caller's item, not the one the container returned, so its count does not
    // tell how many pieces went.
    ReportRemoval({wanted});
    return true;
}

void Inventory::Clear() { ReportRemoval(inventoryItem->RemoveAllItems()); }

void Inventory::TakeAllItemsExistingInMeFromOtherInventory(const Ref<Inventory>& other, bool ignoreMyBags,
                                                           bool ignoreOtherBags) {
    // The check covers the parents too, so nothing is pulled into a bag inside a take-only
    // inventory.
    if (!other || BlocksPlayerItemInsert()) return;
    const Items touched =
        inventoryItem->TakeAllItemsExistingInMeFromOtherInventory(other->Data(), ignoreMyBags, ignoreOtherBags);
    // Both sides are told only after the whole transfer, the giver first, and with the same list.
    // This goes past ReportAdd and ReportRemoval, so no bag events are raised.
    other->NotifyItemsRemoved(touched);
    NotifyItemsAdded(touched);
}

bool Inventory::CanTakeAnyItemsExistingInMeFromOtherInventory(const Ref<Inventory>& other, bool ignoreMyBags,
                                                              bool ignoreOtherBags) const {
    // The same conditions as in the transfer itself; keep the two alike, so that a yes here is not
    // followed by a transfer that returns at once.
    if (!other || BlocksPlayerItemInsert()) return false;
    return inventoryItem->CanTakeAnyItemsExistingInMeFromOtherInventory(other->Data(), ignoreMyBags, ignoreOtherBags);
}

bool Inventory::CanAddItemToInventory(const Ref<Item>& item) const {
    return inventoryItem->CanAddItemToInventory(item);
}

bool Inventory::CanAddItemToInventory(std::string_view itemId, int count) const {
    return inventoryItem->CanAddItemToInventory(itemId, count);
}

bool Inventory::CanAddItemsToInventory(const Ref<Inventory>& other) const {
    return inventoryItem->CanAddItemsToInventory(other->Data());
}

bool Inventory::CanAddItemsToInventory(const Items& items) const {
    return inventoryItem->CanAddItemsToInventory(items);
}

bool Inventory::CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts) const {
    return inventoryItem->CanAddItemsToInventory(itemCounts);
}

bool Inventory::CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts,
                                       List<Ref<ItemCount>>& cantAddItemsCount) const {
    return inventoryItem->CanAddItemsToInventory(itemCounts, cantAddItemsCount);
}

Ref<Item> Inventory::GetItemById(std::string_view itemId) const {
    Ref<Item> found;
    inventoryItem->TryGetItemInInventory(itemId, found);
    return found;
}

Ref<Item> Inventory::GetItemByGroupId(std::string_view groupId) const {
    Ref<Item> found;
    inventoryItem->TryGetItemInInventoryByGroupId(groupId, found);
    return found;
}

Ref<Item> Inventory::GetItemByUniqueId(std::string_view uniqueId) const {
    Ref<Item> found;
    inventoryItem->TryGetItemInInventoryByGUID(uniqueId, found);
    return found;
}

Ref<Item> Inventory::GetItemByType(ItemType itemType) const { return inventoryItem->GetItemByType(itemType); }

Ref<Item> Inventory::GetItemByTypes(const List<ItemType>& itemTypes) const {
    // The order of the list is the order of preference: the first type that finds an item wins.
    // The test relies on GetItemByType giving an empty item, not null, for a miss.
    for (const ItemType itemType : itemTypes) {
        if (const Ref<Item> found = GetItemByType(itemType); !found->IsEmpty()) return found;
    }
    return Item::Empty();
}

Items Inventory::GetItemsByGroupId(std::string_view groupId) const {
    // Looks at the container's direct entries only, so an item inside a bag is not found.
    return inventoryItem->GetInventory().FindAll(
        [&](const Ref<Item>& entry) { return Item::IsItemTheSameByGroupId(entry, groupId); });
}

Items Inventory::GetItemsByType(ItemType itemType, bool includeBagContents) const {
    const auto matches = [&](const Ref<Item>& entry) { return entry->IsOfType(itemType); };
    Items found;
    for (const Ref<Item>& entry : inventoryItem->GetInventory()) {
        if (matches(entry)) found.Add(entry);
        // Goes one level down: a bag's entries are matched, but not those of a bag within it. A
        // bag that matches is itself listed ahead of its contents.
        if (includeBagContents && entry->IsBag()) found.AddRange(entry->GetInventory().FindAll(matches));
    }
    return found;
}

Ref<Item> Inventory::TryFindSourceBagForItem(const Ref<Item>& item) const {
    return inventoryItem->TryFindSourceBagForItem(item);
}

// Raises no event and does not tell the watcher, since the contents stay the same and only their
// order changes.
void Inventory::Sort(const Item::Order& comesBefore) { inventoryItem->Sort(comesBefore); }

float Inventory::GetTotalQuality() const {
    return inventoryItem->GetInventory().Sum([](const Ref<Item>& entry) {
        // An entry adds its quality once, whatever its count; one without a definition adds 0.
        return entry->Definition() ? static_cast<float>(entry->Definition()->quality) : 0;
    });
}

float Inventory::GetTotalQualityGrave() const {
    int redSkulls = 0;
    int whiteSkulls = 0;
    // Only bodies lying directly in the container give skulls, counted per piece of each organ.
    for (const Ref<Item>& body : GetItemsByGroupId("body")) {
        for (const Ref<Item>& organ : body->GetInventory()) {
            if (!organ->Definition()) continue;
            redSkulls += organ->Definition()->redSkulls * organ->Count();
            whiteSkulls += organ->Definition()->whiteSkulls * organ->Count();
        }
    }
    // With a total quality of 12, 3 red and 7 white skulls this gives 9, which the cap lowers to
    // 7. With 20 red skulls it gives -8, which stays, since the cap works only from above.
    const int quality = Math::ToInt(GetTotalQuality()) - std::clamp(redSkulls, 0, GRAVE_QUALITY_LIMIT);
    const int cap = std::clamp(whiteSkulls, 0, GRAVE_QUALITY_LIMIT);
    // The cap is never below 0, so the lower bound cannot exceed it, as std::clamp requires.
    // Without white skulls the result is 0 at best.
    return static_cast<float>(std::clamp(quality, -GRAVE_QUALITY_LIMIT, cap));
}

// A watcher may keep what the container lets in.
bool Inventory::SyncWhiteList(const Ref<WhiteListItemFilter>& balanceWhiteList) {
    const bool changed =
        SyncFilter(*inventoryItem, &WhiteListFilterSerializedItemProperty::WhiteList, balanceWhiteList);
    // Only the watcher is told, as no item has moved. Items already inside are not checked here
    // against the new filter.
    if (changed) NotifyWatcher();
    return changed;
}

bool Inventory::SyncBlackList(const Ref<BlackListItemFilter>& balanceBlackList) {
    const bool changed =
        SyncFilter(*inventoryItem, &BlackListFilterSerializedItemProperty::BlackList, balanceBlackList);
    if (changed) NotifyWatcher();
    return changed;
}

}  // namespace hollowmere
