#pragma once

#include "game/items/InventoryWatcher.h"
#include "game/items/Item.h"

namespace hollowmere {

class CraftElementBase;

// A store of items: a container item, and the events that windows and world objects follow.
// A listener may read the inventory but must not change it.
class Inventory : public Object {
public:
    static constexpr const char* INVENTORY_ITEM_NAME = "inventory";
    static constexpr const char* CRAFT_INVENTORY_ITEM_NAME = "craftInventory";
    static constexpr int DEFAULT_INVENTORY_SIZE = 40;

    // These two are raised on the parents as well.
    Event<const List<Ref<Item>>&> OnItemsAdd;
    Event<const List<Ref<Item>>&> OnItemsRemove;

private:
    // Beside the two events, since every add and removal reads them all: a belt that hands an item on then touches
    // fewer cache lines of each inventory.
    InventoryWatcher* watcher = nullptr;
    Weak<Inventory> parentInventory;  // of a bag: the inventory that the bag lies in
    Ref<Item> inventoryItem = NewBare<Item>();

public:
    Event<Ref<Item>> OnBagRemoved;
    Event<Ref<Item>> OnBagAdded;
    Event<> OnInventoryFull;  // an add placed nothing

    Inventory() = default;
    // Without the item that a save fills in.
    explicit Inventory(ForReading) : inventoryItem() {}
    void Construct(std::string inventoryId, int inventorySize, std::string viewId = {});
    void Construct(std::string inventoryId, int inventorySize, const char* viewId);  // a literal would pass for a bool
    void Construct(std::string inventoryId, int inventorySize, bool autoExpand);
    void Construct(const Ref<Item>& item);

    static Ref<Inventory> GetEmpty();
    static Ref<Inventory> GetDefault();
    static Ref<Inventory> GetCraftInventory(int size);
    static Ref<Inventory> Create(int inventorySize, bool isFuelInventory = false,
                                 const Ref<WhiteListItemFilter>& whiteList = {},
                                 const Ref<BlackListItemFilter>& blackList = {}, std::string customViewId = {});
    // None, with an error, for anything but a bag.
    static Ref<Inventory> GetInventoryFromBag(const Ref<Item>& item, const Ref<Inventory>& parentInventory = {});

    Ref<Item> Data() const { return inventoryItem; }
    std::string ViewId() const;
    Ref<Inventory> ParentInventory() const { return parentInventory; }
    void SetParentInventory(const Ref<Inventory>& parent) { parentInventory = parent; }
    // Not saved and not copied.
    InventoryWatcher* Watcher() const { return watcher; }
    void SetWatcher(InventoryWatcher* value) { watcher = value; }
    // A change made on the container item itself raises no events; this tells the watcher alone.
    void NotifyWatcher() const {
        if (watcher) watcher->OnWatchedInventoryChanged();
    }
    bool BlocksPlayerItemInsert() const;

    // Adding; see Item for the rules

    bool TryAddItemToInventory(const Ref<Item>& item, List<Ref<Item>>& addedItems, const Ref<Item>& ignoredBag = {},
                               bool ignoreAllBags = false);
    bool AddItemToInventory(const Ref<Item>& item, List<Ref<Item>>& addedItems, const Ref<Item>& ignoredBag = {},
                            bool ignoreAllBags = false);
    bool AddItemToInventory(const Ref<Item>& item, const Ref<Item>& ignoredBag = {}, bool ignoreAllBags = false);
    // Each id as a new stack; see Item. One add event for all of them, and OnInventoryFull once if some id found no
    // room at all.
    List<Ref<Item>> AddItemsById(const OrderedMap<std::string, int>& piecesById);
    // The other inventory keeps its entries, with lowered counts.
    bool AddItemsToInventory(const Ref<Inventory>& other);
    bool AddItemsToInventory(const List<Ref<Item>>& items);

    void NotifyItemsAdded(const List<Ref<Item>>& items);
    void NotifyItemsRemoved(const List<Ref<Item>>& items);
    void ForceTriggerOnItemsAddEventWithoutItems();

    // Removing

    List<Ref<Item>> RemoveItemById(std::string_view itemId, int count = Item::ALL, const Ref<Item>& ignoredBag = {},
                                   const Ref<Item>& sourceBag = {}, bool ignoreAllBags = false);
    // The pieces of each id; see Item. One removal event for all of them.
    List<Ref<Item>> RemoveItemsById(const OrderedMap<std::string, int>& piecesById);
    List<Ref<Item>> RemoveItemByGroup(std::string_view groupId, int count = Item::ALL);
    List<Ref<Item>> RemoveItemByStarGroup(std::string_view starGroupId, int count = Item::ALL);
    List<Ref<Item>> RemoveItems(const List<Ref<NeedItemData>>& items, const Ref<WgoData>& wgoData = {});
    List<Ref<Item>> RemoveItems(const List<Ref<NeedItemData>>& items, int multiplicator,
                                const Ref<WgoData>& wgoData = {});
    bool RemoveItemFromInventoryByUID(const Ref<Item>& item, int count = Item::ALL);
    void Clear();
    void TakeAllItemsExistingInMeFromOtherInventory(const Ref<Inventory>& other, bool ignoreMyBags = false,
                                                    bool ignoreOtherBags = false);
    bool CanTakeAnyItemsExistingInMeFromOtherInventory(const Ref<Inventory>& other, bool ignoreMyBags = false,
                                                       bool ignoreOtherBags = false) const;

    // Room

    bool CanAddItemToInventory(const Ref<Item>& item) const;
    bool CanAddItemToInventory(std::string_view itemId, int count) const;
    bool CanAddItemsToInventory(const Ref<Inventory>& other) const;
    bool CanAddItemsToInventory(const List<Ref<Item>>& items) const;
    bool CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts) const;
    bool CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts, List<Ref<ItemCount>>& cantAddItemsCount) const;
    bool CanAddItemsToInventoryConsideringDestination(const Ref<CraftElementBase>& craftEl,
                                                      const List<Ref<ItemCount>>& itemCounts) const;

    // Finding; a miss gives the empty item

    Ref<Item> GetItemById(std::string_view itemId) const;
    Ref<Item> GetItemByGroupId(std::string_view groupId) const;
    Ref<Item> GetItemByUniqueId(std::string_view uniqueId) const;
    Ref<Item> GetItemByType(ItemType itemType) const;
    Ref<Item> GetItemByTypes(const List<ItemType>& itemTypes) const;
    List<Ref<Item>> GetItemsByGroupId(std::string_view groupId) const;
    List<Ref<Item>> GetItemsByType(ItemType itemType, bool includeBagContents = false) const;
    // None when the item lies in no bag.
    Ref<Item> TryFindSourceBagForItem(const Ref<Item>& item) const;

    void Sort(const Item::Order& comesBefore);
    float GetTotalQuality() const;
    // Red skulls of the bodies lower it, and their white skulls cap it.
    float GetTotalQualityGrave() const;

    // Inside a body or a bag that lies here; these raise no events

    bool AddItemsToNestedItemById(std::string_view itemId, const List<Ref<Item>>& itemsToAdd);
    bool AddItemsToNestedItemByGroupId(std::string_view groupId, const List<Ref<Item>>& itemsToAdd);
    List<Ref<Item>> RemoveItemsFromNestedItemById(std::string_view itemId, const List<Ref<NeedItemData>>& items,
                                                  const Ref<WgoData>& wgoData = {});
    List<Ref<Item>> RemoveItemsFromNestedItemByGroupId(std::string_view groupId, const List<Ref<NeedItemData>>& items,
                                                       const Ref<WgoData>& wgoData = {});

    // Bring a saved filter up to date with the balance, and tell whether it had changed.
    bool SyncWhiteList(const Ref<WhiteListItemFilter>& balanceWhiteList);
    bool SyncBlackList(const Ref<BlackListItemFilter>& balanceBlackList);

private:
    REFLECTED(Inventory);
    bool ReportAdd(bool succeeded, const List<Ref<Item>>& addedItems);
    List<Ref<Item>> ReportRemoval(List<Ref<Item>> removedItems);

    std::string customViewId;
};

}  // namespace hollowmere
