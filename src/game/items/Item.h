#pragma once

#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/foundation/SGuid.h"
#include "game/items/SerializedItemProperty.h"

namespace hollowmere {

class ItemCount;
class ItemDef;
class NeedItemData;
class WgoData;
enum class ItemType;

// A stack of one kind of item. With slots it is a container too: a bag, a body, or what an Inventory wraps.
//
// An add lowers the count of its source by what was placed, and succeeds when anything was. Bags among the entries are
// part of the container, except `ignoredBag`, or all of them with `ignoreAllBags`. Nothing here raises events.
// In YAML: `plank` or `plank=3`.
class Item : public ObjectLinkedToDefinition<ItemDef> {
public:
    using MatchCondition = bool (*)(const Ref<Item>& item, std::string_view key);
    // Whether `a` comes before `b`.
    using Order = std::function<bool(const Ref<Item>& a, const Ref<Item>& b)>;

    static constexpr int AUTO_EXPAND_SIZE_LIMIT = 1000;
    static constexpr int ALL = -1;  // as the count of a removal

    void Construct(std::string itemId, int pieces = 1);
    // The same for a kind the caller holds: its definition is not looked up again.
    void Construct(const ItemDef& kind, int pieces);
    static Ref<Item> Empty();
    // The copy has the same unique id and shares the entries; properties are cloned.
    static Ref<Item> Copy(const Ref<Item>& other);
    // With `transferInternalData` the new stack takes the entries along and gets clones of the properties.
    Ref<Item> Split(int newPartCount, bool transferInternalData = false);

    int Count() const { return count; }
    void SetCount(int value) { count = value; }
    const SGuid& UniqueId() const { return uniqueId; }
    void SetUniqueId(const SGuid& value) { uniqueId = value; }
    bool IsEmpty() const;
    bool IsBag() const;
    bool IsSeed() const;
    bool IsFertilizer() const;
    bool IsStackable() const;
    bool IsOfType(ItemType type) const;
    std::string ToString() const override;

    // The entries themselves. Whoever adds or removes one by hand calls `CalculateInventoryFillSize`.
    List<Ref<Item>>& GetInventory() { return inventory; }
    const List<Ref<Item>>& GetInventory() const { return inventory; }
    int InventorySize() const { return inventorySize; }
    void SetInventorySize(int slots) { inventorySize = slots; }
    int InventoryCount() const { return inventory.Count(); }
    // Entries that are not empty.
    int InventoryFillSize();
    void CalculateInventoryFillSize();
    int TotalItemsCount() const { return GetItemsTotalCount(inventory); }
    bool IsInventoryEmpty() const;
    void Sort(const Order& comesBefore);

    static bool IsItemTheSameByUId(const Ref<Item>& item, const SGuid& guid);
    static bool IsItemTheSameByItemId(const Ref<Item>& item, std::string_view itemId);
    static bool IsItemTheSameByGroupId(const Ref<Item>& item, std::string_view groupId);
    static bool IsItemTheSameByStarGroupId(const Ref<Item>& item, std::string_view starGroupId);

    static int GetItemsTotalCount(const List<Ref<Item>>& items);
    // The pieces of each id, in the order the ids first appear.
    static OrderedMap<std::string, int> SumById(const List<Ref<Item>>& items);
    static float GetQualityAverage(const List<Ref<Item>>& items);
    static int GetCraftStartTicksBonusValue(const List<Ref<Item>>& items);

    // Properties

    // Warns, and keeps the old one, when there is a T already.
    template <class T>
    void AddProperty(const Ref<T>& property) {
        StoreProperty(typeid(T), property);
    }
    template <class T>
    Ref<T> GetProperty() const {
        return As<T>(FindProperty(typeid(T)));
    }
    template <class T>
    bool HasProperty() const {
        return FindProperty(typeid(T)) != nullptr;
    }
    template <class T>
    bool TryGetProperty(Ref<T>& property) const {
        property = GetProperty<T>();
        return property != nullptr;
    }
    template <class T>
    bool RemoveProperty() {
        return EraseProperty(typeid(T));
    }

    // One stack taking from another

    int CanAddItemCount(const Ref<Item>& sourceItem, int countToAdd) const;
    int CanAddItemCount(const Ref<Item>& sourceItem) const;
    bool CanAddItem(const Ref<Item>& sourceItem) const { return CanAddItemCount(sourceItem) > 0; }
    // All or nothing.
    bool TryAddItem(const Ref<Item>& sourceItem);
    bool TryAddItemNoChangeSource(const Ref<Item>& sourceItem);
    bool TryAddItemPartial(const Ref<Item>& sourceItem);

    // Room

    // Whether the filters, and a bag's own groups, let the item in at all.
    bool Accepts(const Ref<ItemDef>& itemDef) const;
    int CanAddItemCountToInventory(const Ref<ItemDef>& itemDef, int countToAdd, bool considerEmptySlots = true,
                                   const Ref<Item>& ignoredBag = {}, bool ignoreAllBags = false);
    int CanAddItemCountToInventory(const Ref<Item>& sourceItem, int countToAdd, bool considerEmptySlots = true,
                                   const Ref<Item>& ignoredBag = {}, bool ignoreAllBags = false);
    int CanAddItemCountToInventory(const Ref<Item>& sourceItem, bool considerEmptySlots = true,
                                   const Ref<Item>& ignoredBag = {}, bool ignoreAllBags = false);
    bool CanAddItemToInventory(const Ref<Item>& sourceItem, bool considerEmptySlots = true, bool ignoreAllBags = false);
    bool CanAddItemToInventory(std::string_view itemId, int pieces, bool considerEmptySlots = true,
                               bool ignoreAllBags = false);
    // Whether everything fits together. What a filter refuses is left out of the test.
    bool CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts, List<Ref<ItemCount>>& cantAddItemsCount);
    bool CanAddItemsToInventory(const List<Ref<ItemCount>>& itemCounts);
    bool CanAddItemsToInventory(const List<Ref<Item>>& itemsToAdd);
    bool CanAddItemsToInventory(const Ref<Item>& inventoryItem);

    // Adding

    // Places one piece per call of an item that does not stack. `addedItems` gets a record for each place: a new entry
    // itself, or a stand-in with the count that joined a stack or a bag.
    bool AddItemToInventory(const Ref<Item>& sourceItem, List<Ref<Item>>& addedItems, const Ref<Item>& ignoredBag = {},
                            bool ignoreAllBags = false);
    bool AddItemToInventory(const Ref<Item>& sourceItem, bool ignoreAllBags = false);
    // A new stack of each id, added as `AddItemToInventory` would one after the other, except that an item that does
    // not stack is added piece by piece until none is left. Where no entry is a bag, the entries are looked through
    // once for them all. True when something of every id was placed.
    bool AddItemsToInventoryById(const OrderedMap<std::string, int>& piecesById, List<Ref<Item>>& addedItems);
    // Adds nothing unless `CanAddItemsToInventory`.
    bool AddItemsToInventory(const List<Ref<Item>>& itemsToAdd, List<Ref<Item>>& addedItems);
    bool AddItemsToInventory(const Ref<Item>& inventoryItem, List<Ref<Item>>& addedItems);
    bool AddItemsToInventory(const List<Ref<Item>>& itemsToAdd);
    // As a new entry in sort order, whatever the room.
    void InsertItemToInventory(const Ref<Item>& item);
    // Takes the first entry of `source` when it is a single piece and no bag, into this container while it holds
    // nothing, has a slot and accepts it: what taking the piece there and adding it here would leave, with the same
    // entry moved over whole and both fill sizes kept without a search or a recount where that is plain. False, and
    // nothing changed, otherwise.
    bool TryTakeLonePiece(Item& source);
    // Whether, while it holds nothing, this container takes any lone piece that is no bag: it has a slot, no filter,
    // does not grow by itself and is no bag itself. All but the slot is kept from the first ask until a property is
    // added or taken away, the id is changed through `SetId` or the item is read from a document, so that a belt's
    // notices read no more of the container than its entries.
    bool TakesAnyLonePiece() const;
    // `TryTakeLonePiece` for a caller that knows the piece and both containers' rules: the only entry of `source` is a
    // single piece of a known kind that is no bag, and this container `TakesAnyLonePiece`. Neither the piece nor the
    // rules are read again, and the piece keeps its count of holders. False, and nothing changed, where this holds
    // something or has no slot, or `source` does not hold exactly one entry.
    bool TryTakeKnownLonePiece(Item& source);
    // For a source that goes on being added: an unstackable piece has just taken its unique id along.
    void RenewUniqueIdOfRest();
    static void KeepUnaddedCountOnSource(const Ref<Item>& sourceItem, int originalCount,
                                         const List<Ref<Item>>& addedItems);

    // Taking

    // Takes from `sourceBag`, then from the last entries, then from the bags; as much as there is.
    List<Ref<Item>> RemoveItemFromInventory(std::string_view itemId, int pieces, MatchCondition removeCondition,
                                            const Ref<Item>& ignoredBag = {}, const Ref<Item>& sourceBag = {},
                                            bool ignoreAllBags = false);
    List<Ref<Item>> RemoveItemFromInventoryById(std::string_view itemId, int pieces = ALL,
                                                const Ref<Item>& ignoredBag = {}, const Ref<Item>& sourceBag = {},
                                                bool ignoreAllBags = false);
    List<Ref<Item>> RemoveItemFromInventoryByGroup(std::string_view groupId, int pieces = ALL);
    List<Ref<Item>> RemoveItemFromInventoryByStarGroup(std::string_view groupId, int pieces = ALL);
    // The pieces of each id, taken as `RemoveItemFromInventoryById` would one id after the other. Where no entry is a
    // bag, the entries are looked through once for them all, and the records come in that order, the last first.
    List<Ref<Item>> RemoveItemsFromInventoryById(const OrderedMap<std::string, int>& piecesById);
    // The empty item when there is no such entry.
    Ref<Item> RemoveItemFromInventoryByUID(const SGuid& guid, int pieces = ALL);
    // The last entry first.
    List<Ref<Item>> RemoveAllItems();
    // None for a bad index.
    Ref<Item> RemoveItemAt(int index);
    // Both are all or nothing.
    bool RemoveItemsFromInventory(const List<Ref<Item>>& items);
    bool RemoveItemsFromInventoryByUniqueId(const List<Ref<Item>>& items);
    // None when nothing qualifies.
    Ref<Item> GetAndRemoveItemWithEnoughDurability(std::string_view itemId, float needDurability);

    // Moves over the stackable items of which this container holds some already.
    List<Ref<Item>> TakeAllItemsExistingInMeFromOtherInventory(const Ref<Item>& otherInventory,
                                                               bool ignoreMyBags = false, bool ignoreOtherBags = false);
    bool CanTakeAnyItemsExistingInMeFromOtherInventory(const Ref<Item>& otherInventory, bool ignoreMyBags = false,
                                                       bool ignoreOtherBags = false);

    // Finding

    int GetTotalCountInInventory(std::string_view itemId, const Ref<Item>& ignoredBag = {},
                                 bool ignoreAllBags = false) const;
    int GetTotalCountInInventory(const SGuid& guid) const;
    OrderedSet<std::string> CollectUniqueItemIds(bool ignoreBags = false) const;

    // These three search the bags too, and give the empty item on a miss.
    bool TryGetItemInInventory(std::string_view itemId, Ref<Item>& itemResult) const;
    bool TryGetItemInInventoryByGUID(std::string_view guidText, Ref<Item>& itemResult) const;
    bool TryGetItemInInventoryByGroupId(std::string_view groupId, Ref<Item>& itemResult) const;
    // None when the item lies in no bag.
    Ref<Item> TryFindSourceBagForItem(const Ref<Item>& item) const;
    // The empty item on a miss.
    Ref<Item> GetItemByType(ItemType type) const;
    int GetLastItemIndexInInventory(std::string_view itemId) const;
    // None on a miss.
    Ref<Item> GetLastItemInInventory(std::string_view itemId) const;

    bool HasItemQuantityInInventory(std::string_view itemId, int pieces) const;
    bool HasItemByItemId(std::string_view itemId, int pieces = 1) const;
    bool HasItemsByItemId(const List<Ref<Item>>& items) const;
    bool HasItemsByUniqueId(const List<Ref<Item>>& items) const;
    bool HasItemsWithIds(const List<Ref<NeedItemData>>& items, const Ref<WgoData>& wgoData = {}) const;
    bool HasItemsWithIds(const List<Ref<NeedItemData>>& items, int multiplicator,
                         const Ref<WgoData>& wgoData = {}) const;
    bool HasItemsByItemType(ItemType type) const;
    // Does not look into bags.
    bool HasItemWithEnoughDurability(std::string_view itemId, float needDurability) const;

private:
    REFLECTED(Item);
    static constexpr int NOT_COUNTED = -1;

    bool ReadShortForm(const Document& node, ReadContext& context);
    // The slots and properties that a fresh stack of the kind starts with.
    void TakeShapeOf(const ItemDef& kind);
    void ClonePropertiesOf(const Item& other);
    void StoreProperty(const std::type_info& type, const Ref<SerializedItemProperty>& property);
    Ref<SerializedItemProperty> FindProperty(const std::type_info& type) const;
    bool EraseProperty(const std::type_info& type);
    void OnIdChanged() override;
    void ForgetLonePieceRule() { lonePieceRule = LonePieceRule::Unknown; }
    bool HasLonePieceRule() const;

    enum class LonePieceRule : std::uint8_t { Unknown, TakesAny, Refuses };

    int count = -1;
    SGuid uniqueId;
    mutable LonePieceRule lonePieceRule = LonePieceRule::Unknown;  // in the gap before the entries, read with them
    List<Ref<Item>> inventory;  // by sort order, id and falling count, as they stood when each was inserted
    int inventorySize = 0;
    int inventoryFillSize = NOT_COUNTED;
    OrderedMap<std::string, Ref<SerializedItemProperty>> properties;  // by class name
};

}  // namespace hollowmere
