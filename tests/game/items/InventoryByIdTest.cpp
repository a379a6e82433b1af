/*
 * Compares adding and removing many ids in one call with doing the same one id at a time. Each
 * case builds the same stock twice, runs OneIdAtATime on one and AllIdsAtOnce on the other, and
 * compares the resulting entries, the records handed back and whether the inventory reported
 * itself full. Two further tests cover items that do not stack and the check whether an output
 * fits into several storages together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/items/Inventory.h"
#include "game/items/ItemFilter.h"
#include "game/items/MultiInventory.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

using Items = List<Ref<Item>>;
using PiecesById = OrderedMap<std::string, int>;

// The stack sizes differ per item, and the bead has a sort order below the others, so a wrong
// stack limit or a wrong order shows up in the descriptions. The pouch accepts the small group,
// which the stone is not part of.
constexpr std::string_view BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: nail, stackCount: 10, itemGroupIds: [small]}
  - {id: stone, stackCount: 5}
  - {id: bead, stackCount: 20, sortOrder: -1, itemGroupIds: [small]}
  - {id: knife, itemGroupIds: [small]}
  - {id: pouch, type: Bag, bagSizeX: 2, bagSizeY: 1, bagItemGroups: [small]}
)";

// Joins the records in the order given, so two lists compare equal only if their order agrees as
// well.
std::string Describe(const Items& items) {
    std::string text;
    for (const Ref<Item>& item : items) text += item->ToString() + " ";
    return text;
}

// The records of a removal, whatever order the ids were taken in.
std::string DescribeSorted(const Items& items) {
    std::vector<std::string> records;
    for (const Ref<Item>& item : items) records.push_back(item->ToString());
    std::sort(records.begin(), records.end());
    std::string text;
    for (const std::string& record : records) text += record + " ";
    return text;
}

// The entries, a bag's own entries in brackets, and the slot counts.
std::string Describe(Item& container) {
    std::string text;
    for (const Ref<Item>& entry : container.GetInventory()) {
        text += entry->ToString();
        if (entry->IsBag()) text += "[" + Describe(*entry) + "]";
        text += " ";
    }
    // The fill and slot counts are part of the text, so a batch that places the right entries but
    // miscounts the slots still fails.
    return text + Format("({0}/{1})", container.InventoryFillSize(), container.InventorySize());
}

// One stock together with what is taken from it and then put into it. Removals run before
// additions in both variants.
struct StockCase {
    const char* name;
    int slots;  // 0: the stock grows by itself
    std::vector<std::pair<std::string, int>> stock;
    std::string pouchHolds;  // an id put into the pouch of the stock, if it has one
    PiecesById removals;
    PiecesById additions;
    bool onlyNails = false;
};

// Builds the stock anew on every call, so the two variants never share an inventory. The filter is
// looked at first; otherwise 0 slots means an inventory that grows, and any other number a fixed
// size.
Ref<Inventory> Stock(const StockCase& each) {
    Ref<Inventory> inventory;
    if (each.onlyNails) {
        const auto filter = New<WhiteListItemFilter>();
        filter->itemsIds.Add("nail");
        inventory = Inventory::Create(each.slots, false, filter);
    } else if (each.slots == 0) {
        inventory = New<Inventory>();
        inventory->Construct(Inventory::INVENTORY_ITEM_NAME, 0, true);
    } else {
        inventory = Inventory::Create(each.slots);
    }
    for (const auto& [itemId, count] : each.stock) inventory->AddItemToInventory(New<Item>(itemId, count));
    if (!each.pouchHolds.empty()) {
        // The pouch is opened with its owner passed along, so that what goes into it is counted in
        // the owner's stock too.
        const Ref<Inventory> pouch = Inventory::GetInventoryFromBag(inventory->GetItemById("pouch"), inventory);
        pouch->AddItemToInventory(New<Item>(each.pouchHolds, 4));
    }
    return inventory;
}

// What the batch gave against what one call per id gives, and whether the inventory said it was full.
struct Outcome {
    std::string stock;
    std::string removed;
    std::string added;
    bool toldFull = false;
};

// The reference result: one ordinary call per id, with the outcomes joined together.
Outcome OneIdAtATime(const StockCase& each) {
    const Ref<Inventory> inventory = Stock(each);
    Outcome outcome;
    // Hooked up after the stock is built, so a refusal while filling it does not count.
    inventory->OnInventoryFull.Add(Unowned, [&] { outcome.toldFull = true; });
    Items removed;
    for (const auto& [itemId, pieces] : each.removals) {
        removed.AddRange(inventory->RemoveItemById(itemId, pieces));
    }
    outcome.removed = DescribeSorted(removed);
    for (const auto& [itemId, pieces] : each.additions) {
        Items added;
        inventory->AddItemToInventory(New<Item>(itemId, pieces), added);
        // Additions are joined unsorted, so the batch has to report its new records in the same
        // order as the single calls. Removals are sorted first, which leaves their order free.
        outcome.added += Describe(added);
    }
    outcome.stock = Describe(*inventory->Data());
    return outcome;
}

Outcome AllIdsAtOnce(const StockCase& each) {
    const Ref<Inventory> inventory = Stock(each);
    Outcome outcome;
    inventory->OnInventoryFull.Add(Unowned, [&] { outcome.toldFull = true; });
    int removals = 0;
    int additions = 0;
    // Counts the notices, since one batch may tell its listeners at most once for removing and
    // once for adding, however many ids it covers.
    inventory->OnItemsRemove.Add(Unowned, [&](const Items&) { ++removals; });
    inventory->OnItemsAdd.Add(Unowned, [&](const Items&) { ++additions; });
    outcome.removed = DescribeSorted(inventory->RemoveItemsById(each.removals));
    outcome.added = Describe(inventory->AddItemsById(each.additions));
    outcome.stock = Describe(*inventory->Data());
    EXPECT_LE(removals, 1) << each.name;
    EXPECT_LE(additions, 1) << each.name;
    return outcome;
}

class InventoryByIdTest : public BalanceTest {
protected:
    void SetUp() override { UseBalance(BALANCE); }
};

TEST_F(InventoryByIdTest, ManyIdsAtOnceLeaveTheStockAsOneCallPerIdWould) {
    const StockCase cases[] = {
        {"stacks topped up, then new ones in sort order",
         0,
         {{"nail", 14}, {"stone", 7}, {"bead", 3}},
         {},
         {{"nail", 6}, {"stone", 2}},
         {{"stone", 12}, {"bead", 30}, {"nail", 3}}},
        {"a removal larger than the stock, and ids the stock lacks",
         0,
         {{"nail", 4}, {"stone", 5}},
         {},
         {{"nail", 9}, {"bead", 2}},
         {{"bead", 5}}},
        {"full slots refuse what finds no stack",
         3,
         {{"nail", 10}, {"stone", 8}},
         {},
         {},
         {{"stone", 9}, {"nail", 25}, {"bead", 1}}},
        {"a filter refuses an id", 4, {{"nail", 2}}, {}, {}, {{"stone", 3}, {"nail", 12}}, true},
        {"a pouch in the stock takes and gives its own",
         0,
         {{"nail", 8}, {"pouch", 1}},
         "nail",
         {{"nail", 10}},
         {{"nail", 15}, {"bead", 4}, {"stone", 2}}},
        {"a pouch in a full stock",
         2,
         {{"pouch", 1}, {"stone", 5}},
         "bead",
         {{"bead", 1}},
         {{"bead", 40}, {"stone", 3}}},
    };
    // The case name goes into every message, as the compared strings alone do not tell which row
    // failed.
    for (const StockCase& each : cases) {
        const Outcome expected = OneIdAtATime(each);
        const Outcome batch = AllIdsAtOnce(each);
        EXPECT_EQ(batch.stock, expected.stock) << each.name;
        EXPECT_EQ(batch.removed, expected.removed) << each.name;
        EXPECT_EQ(batch.added, expected.added) << each.name;
        EXPECT_EQ(batch.toldFull, expected.toldFull) << each.name;
    }
}

TEST_F(InventoryByIdTest, EveryPieceOfAnItemThatDoesNotStackIsAdded) {
    // The stock starts with one nail stack. With 0 slots the inventory grows and takes all three
    // knives; with 2 slots a single one is free, so one knife goes in and the other two and the
    // stones are refused.
    for (const int slots : {0, 2}) {
        const Ref<Inventory> inventory = Stock({"knives", slots, {{"nail", 1}}, {}, {}, {}});
        const Items added = inventory->AddItemsById(PiecesById{{"knife", 3}, {"stone", 2}});
        EXPECT_EQ(inventory->Data()->GetTotalCountInInventory("knife"), slots == 0 ? 3 : 1) << slots;
        // The list of added items has to agree with the stock: it may not report knives that found
        // no slot.
        EXPECT_EQ(Item::SumById(added).GetOrDefault("knife"), slots == 0 ? 3 : 1) << slots;
    }
}

// The storages of a zone take what a zombie's craft makes as long as the pieces fill their stacks and free slots,
// down to the last slot. Here: a rack of two slots with seven nails (three more fit on that stack) and an empty
// shelf of one slot.
TEST_F(InventoryByIdTest, SeveralStoragesTakeWhatFillsTheirLastFreeSlotExactly) {
    struct Case {
        std::vector<std::pair<std::string, int>> output;
        bool fits;
    };
    // Room for nails is 3 on the open stack plus two free slots of 10, so 23 fit and 24 do not.
    // Ten stones fill both free slots with stacks of 5, which leaves room for exactly 3 nails and
    // not 4. Eleven stones would need a third slot.
    for (const Case& each : std::vector<Case>{
             {{{"nail", 3}}, true},
             {{{"nail", 23}}, true},
             {{{"nail", 24}}, false},
             {{{"stone", 10}, {"nail", 3}}, true},
             {{{"stone", 10}, {"nail", 4}}, false},
             {{{"stone", 11}}, false},
         }) {
        // The storages are built anew for each row, and the free slots are split between them, so
        // no single storage could answer for the larger outputs.
        const List<Ref<Inventory>> storages{Stock({"rack", 2, {{"nail", 7}}, {}, {}, {}}), Inventory::Create(1)};
        Items output;
        std::string named;
        for (const auto& [itemId, count] : each.output) {
            output.Add(New<Item>(itemId, count));
            named += Format("{0} {1}; ", count, itemId);
        }
        EXPECT_EQ(MultiInventory::CanAddItemsToInventories(output, storages), each.fits) << named;
    }
}

}  // namespace
}  // namespace hollowmere
