#pragma once

#include "game/items/Inventory.h"

namespace hollowmere {

class PlayerData;
class WorldZoneData;

// Several inventories used as one store: built on demand, and never saved. The first is filled first and emptied first.
class MultiInventory : public Object {
public:
    List<Ref<Inventory>> inventoryList;

    void Construct(const Ref<Inventory>& inventory);
    void Construct(const List<Ref<Inventory>>& inventories);
    // The shared storages of a zone.
    void Construct(const Ref<WorldZoneData>& worldZoneData, const Ref<WgoData>& excludeWgoData = {},
                   bool includePlayerInventory = false);
    void Construct(const Ref<PlayerData>& playerData, bool addCurrentPlayerWorldZone = true);

    void Add(const Ref<MultiInventory>& other);
    void Add(const Ref<Inventory>& inventory);
    // Fuel stores go last, the smaller ones first.
    void Sort();

    bool IsEmpty() const;
    int GetTotalCount(std::string_view itemId) const;
    bool HasItemQuantity(std::string_view itemId, int count) const;
    bool HasItemWithEnoughDurability(std::string_view itemId, float needDurability) const;
    bool HasItemsById(const List<Ref<Item>>& items) const;
    // A need for a group finds nothing: choose its item first.
    bool HasItemsById(const List<Ref<NeedItemData>>& needItems, const Ref<WgoData>& wgoData = {}) const;
    bool HasItemsById(const List<Ref<NeedItemData>>& needItems, int multiplicator,
                      const Ref<WgoData>& wgoData = {}) const;

    // An estimate by free slots, blind to filters.
    static bool CanAddItemsToInventories(const List<Ref<Item>>& items, const List<Ref<Inventory>>& inventories);
    bool CanAddItems(const List<Ref<Item>>& items) const;
    bool CanAddItems(const List<Ref<ItemCount>>& itemCounts) const;
    bool CanAddItem(const Ref<Item>& item, int count = Item::ALL) const;

    // These place copies and leave their sources alone. The first two give the number of pieces placed.
    int AddItem(const Ref<Item>& item);
    int TryAddItem(const Ref<Item>& item);
    // All or nothing.
    bool TryAddItems(const List<Ref<Item>>& items);
    void TryAddItemsPerOne(const List<Ref<Item>>& items);
    // Moves the items themselves, and leaves in the list what found no room.
    void AddItems(List<Ref<Item>>& items);

    // These take what there is and report no shortfall.
    List<Ref<Item>> RemoveItemByCount(std::string_view itemId, int count);
    List<Ref<Item>> RemoveItems(const List<Ref<NeedItemData>>& items, const Ref<WgoData>& wgoData = {});
    List<Ref<Item>> RemoveItems(const List<Ref<NeedItemData>>& items, int multiplicator,
                                const Ref<WgoData>& wgoData = {});
    void RemoveItemFromInventoryByUID(const Ref<Item>& item, int count = Item::ALL);
    // Only from the first inventory that has any.
    void RemoveItem(const Ref<Item>& item);

private:
    bool Holds(const OrderedMap<std::string, int>& piecesById) const;
    bool WouldTakeAll(const List<Ref<Item>>& items) const;
};

}  // namespace hollowmere
