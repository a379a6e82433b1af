/*
 * Covers item stacks and the containers that hold them: adding, removing, bags, filters, quality,
 * saving, rolled outputs and what crows may collect. An Inventory wraps an Item whose entries are
 * the stock, and a MultiInventory treats several of them as one. Many tests check a shortcut
 * against the slower general way, by building equal containers, running one path on each and
 * comparing entries, fill and size. The fixture activates a small balance before each test,
 * because items look up their stack size and bag rules there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCount.h"
#include "game/items/ItemFilter.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/items/drops/CrowNest.h"
#include "game/items/drops/DropData.h"

namespace hollowmere {
namespace {

using Items = List<Ref<Item>>;

// Small stack sizes keep the sums short: 10 nails, 5 stones or a single knife to a slot. The pouch
// adds 2 slots for the small group, which covers nails and knives but not stones.
constexpr char BALANCE[] = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: nail, stackCount: 10, itemGroupIds: [small]}
  - {id: stone, stackCount: 5}
  - {id: knife, stackCount: 1, hasDurability: true, itemGroupIds: [small]}
  - {id: pouch, stackCount: 1, type: Bag, bagSizeX: 2, bagSizeY: 1, bagItemGroups: [small]}
  - {id: "carrot:1", stackCount: 2}
  - {id: "carrot:2", stackCount: 2}
  - {id: wood, stackCount: 1, itemSize: Big}
  - {id: game_res_money, stackCount: 100}
  - {id: corpse, stackCount: 1, inventorySize: 4, quality: 5, itemGroupIds: [body, corpse]}
  - {id: heart, stackCount: 9, whiteSkulls: 2}
  - {id: gall, stackCount: 9, redSkulls: 1}
)";

template <class T>
T FromYaml(const std::string& text) {
    return Read<T>(ParseYaml(text, "test.yaml"));
}

// Builds a store with a fixed number of slots and expects everything listed to fit, so a badly
// written case fails here and not later.
Ref<Inventory> Holding(int slots, const std::string& items) {
    const Ref<Inventory> inventory = Inventory::Create(slots);
    EXPECT_TRUE(inventory->AddItemsToInventory(FromYaml<Items>(items)));
    return inventory;
}

// Builds a store whose white list lets in a single id.
Ref<Inventory> OnlyFor(std::string itemId, int slots) {
    const auto filter = New<WhiteListItemFilter>();
    filter->itemsIds.Add(std::move(itemId));
    return Inventory::Create(slots, false, filter);
}

std::string Describe(const Items& items) {
    std::string text;
    for (const Ref<Item>& item : items) text += item->ToString() + " ";
    return text;
}

std::string Describe(const Ref<Inventory>& inventory) { return Describe(inventory->Data()->GetInventory()); }

class ItemsTest : public testing::Test {
protected:
    // Has to run before a test makes its first item, since an item's definition comes from the
    // active balance.
    void SetUp() override {
        const Ref<GameBalance> balance = New<GameBalance>();
        ReadFields(ParseYaml(BALANCE, "balance.yaml"), *balance, {});
        GameBalance::Activate(balance);
    }
};

TEST_F(ItemsTest, AnAddTopsUpThenOpensSlotsAndLeavesTheRestOnTheSource) {
    const Ref<Inventory> chest = Holding(2, "[nail=7]");
    int fullNotices = 0;
    chest->OnInventoryFull.Add(Unowned, [&] { ++fullNotices; });
    const Ref<Item> nails = New<Item>("nail", 15);

    // Of the 15 nails, 3 fill the open stack from 7 to 10 and 10 open the second slot. The last 2
    // stay on the source, yet the call returns true because something was placed.
    EXPECT_TRUE(chest->AddItemToInventory(nails));
    EXPECT_EQ(Describe(chest), "nail=10 nail=10 ");
    EXPECT_EQ(fullNotices, 0);
    // Nothing can be placed now, so the source keeps its 2 nails, the call returns false and the
    // full notice goes out once.
    EXPECT_FALSE(chest->AddItemToInventory(nails));
    EXPECT_EQ(nails->Count(), 2);
    EXPECT_EQ(fullNotices, 1);
}

TEST_F(ItemsTest, AStackMadeOfAKnownKindIsTheStackMadeOfItsId) {
    // The ids cover a plain stack, a tool with durability, a bag, a body with slots of its own and
    // the empty item, each of which sets up an item differently.
    for (const char* id : {"nail", "knife", "pouch", "corpse", "empty"}) {
        SCOPED_TRACE(id);
        const Ref<ItemDef> kind = GameBalance::Me()->GetData<ItemDef>(id);
        const Ref<Item> byId = New<Item>(id, 3);
        const Ref<Item> byKind = New<Item>(*kind, 3);
        EXPECT_EQ(byKind->id, byId->id);
        EXPECT_EQ(byKind->Count(), 3);
        EXPECT_EQ(byKind->InventorySize(), byId->InventorySize());
        EXPECT_EQ(byKind->HasProperty<DurabilitySerializedItemProperty>(),
                  byId->HasProperty<DurabilitySerializedItemProperty>());
        EXPECT_NE(byKind->UniqueId(), byId->UniqueId());
        EXPECT_EQ(byKind->Definition(), byId->Definition());
        // An item made from a definition must not cling to it: once the id changes, the definition
        // has to follow, here to the stone's stack size of 5.
        byKind->SetId("stone");
        EXPECT_EQ(byKind->Definition()->stackCount, 5);
    }
}

TEST_F(ItemsTest, ABagThatHoldsTheIdFillsFirstAndIsEmptiedLast) {
    const Ref<Inventory> chest = Holding(3, "[nail=4, pouch]");
    const Ref<Inventory> pouch = Inventory::GetInventoryFromBag(chest->GetItemById("pouch"), chest);
    int addsSeen = 0;
    chest->OnItemsAdd.Add(Unowned, [&](const Items&) { ++addsSeen; });
    pouch->AddItemToInventory(New<Item>("nail", 1));
    // The pouch was opened through the chest, so adding to the pouch also notifies the chest's
    // listeners.
    EXPECT_EQ(addsSeen, 1);

    // The pouch already holds a nail, so all 5 go there, giving 6, although the chest's own stack
    // of 4 has room. Removing 5 works the other way round: the chest's 4 go first and the pouch
    // gives the last one.
    chest->AddItemToInventory(New<Item>("nail", 5));
    EXPECT_EQ(Describe(pouch), "nail=6 ");
    EXPECT_EQ(Describe(chest->RemoveItemById("nail", 5)), "nail=4 nail=1 ");
}

TEST_F(ItemsTest, AnEmptiedEntryOffersNoRoomOfItsOwn) {
    const Ref<Inventory> chest = Holding(1, "[nail=3]");
    // Emptying the entry directly leaves it in the list, so the fill size has to be recounted
    // before asking.
    chest->GetItemById("nail")->SetCount(0);
    chest->Data()->CalculateInventoryFillSize();
    // The one slot can hold 10 nails, so 11 must be refused. Counting the room on the emptied
    // stack as well as the slot it frees would give 20 and accept them.
    EXPECT_FALSE(chest->CanAddItemToInventory("nail", 11));
}

TEST_F(ItemsTest, AToolKeepsItsIdentityAndWearThroughAMoveAndASave) {
    const Ref<Item> knife = New<Item>("knife");
    knife->GetProperty<DurabilitySerializedItemProperty>()->SetDurability(0.4f);
    const Ref<Inventory> chest = OnlyFor("knife", 2);
    // The knife does not stack, so the very item is placed and keeps its id and its wear.
    chest->AddItemToInventory(knife);

    const Ref<Inventory> loaded = DeserializeGraph<Inventory>(SerializeGraph(chest));
    EXPECT_EQ(loaded->GetItemById("knife")->UniqueId(), knife->UniqueId());
    EXPECT_TRUE(loaded->Data()->HasItemWithEnoughDurability("knife", 0.4f));
    EXPECT_FALSE(loaded->Data()->HasItemWithEnoughDurability("knife", 0.5f));
    // The white list is saved along with the contents: the loaded chest has a free slot but still
    // refuses a nail.
    EXPECT_FALSE(loaded->CanAddItemToInventory("nail", 1));
}

TEST_F(ItemsTest, SkullsLowerAndCapTheQualityOfAGrave) {
    const Ref<Inventory> grave = Holding(1, "[corpse]");
    grave->AddItemsToNestedItemById("corpse", FromYaml<Items>("[gall=2, heart=3]"));
    // Two galls bring 2 red skulls, which lower the quality from 5 to 3. Three hearts bring 6
    // white skulls, which cap it at 6, so 3 stands.
    EXPECT_EQ(grave->GetTotalQualityGrave(), 3);
    grave->RemoveItemsFromNestedItemById("corpse", {New<NeedItemData>("heart", 2)});
    // One heart is left with 2 white skulls. The cap is now below the lowered quality of 3, so the
    // result is 2.
    EXPECT_EQ(grave->GetTotalQualityGrave(), 2);
}

TEST_F(ItemsTest, NeedsAreTakenFromSeveralInventoriesInOrder) {
    const List<Ref<Inventory>> stores{Holding(2, "[nail=3]"), Holding(2, "[nail=4]")};
    const auto multi = New<MultiInventory>(stores);
    // The same id is listed twice, so the needs have to be summed before they are checked: 2 + 1 =
    // 3 nails for each round.
    const auto needs = FromYaml<List<Ref<NeedItemData>>>("[nail=2, nail]");
    // Three rounds need 9 nails and the stores hold 3 + 4 = 7. Two rounds need 6 and can be met.
    EXPECT_FALSE(multi->HasItemsById(needs, 3));
    EXPECT_TRUE(multi->HasItemsById(needs, 2));
    multi->RemoveItems(needs, 2);
    // The first store gives all 3 of its nails and the second gives the other 3, leaving 1.
    EXPECT_EQ(Describe(stores[0]) + "| " + Describe(stores[1]), "| nail=1 ");
}

TEST_F(ItemsTest, FuelStoresComeLastSmallestFirstAndTheOthersKeepTheirOrder) {
    // The second argument marks a fuel store. Both are made with the larger one first, so keeping
    // the given order would fail.
    const Ref<Inventory> bigFuel = Inventory::Create(9, true);
    const Ref<Inventory> smallFuel = Inventory::Create(2, true);
    const Ref<Inventory> first = Inventory::Create(5);
    const Ref<Inventory> second = Inventory::Create(1);
    const Ref<Inventory> third = Inventory::Create(7);
    const auto multi = New<MultiInventory>(List<Ref<Inventory>>{bigFuel, first, smallFuel, second});
    EXPECT_EQ(multi->inventoryList, (List<Ref<Inventory>>{first, second, smallFuel, bigFuel}));
    multi->Add(third);
    // A store added later goes behind the ordinary ones but still in front of the fuel stores.
    EXPECT_EQ(multi->inventoryList, (List<Ref<Inventory>>{first, second, third, smallFuel, bigFuel}));
    multi->Add(New<MultiInventory>(List<Ref<Inventory>>{second, first}));
    // Adding another MultiInventory does not drop repeats: the first and second store are now
    // listed twice.
    EXPECT_EQ(multi->inventoryList, (List<Ref<Inventory>>{first, second, third, second, first, smallFuel, bigFuel}));
}

TEST_F(ItemsTest, UnstackablePiecesAreEachPlacedUnderTheirOwnId) {
    const Ref<Inventory> chest = Inventory::Create(3);
    const auto multi = New<MultiInventory>(chest);
    // Both calls return how many pieces were placed. The first fills two of the three slots; the
    // second finds one left and places a single knife.
    EXPECT_EQ(multi->AddItem(New<Item>("knife", 2)), 2);
    EXPECT_EQ(multi->TryAddItem(New<Item>("knife", 2)), 1);

    // A set drops repeats, so 3 ids mean that each knife has its own. Pieces split from one offer
    // must not share the offer's id.
    OrderedSet<SGuid> ids;
    for (const Ref<Item>& knife : chest->Data()->GetInventory()) ids.Add(knife->UniqueId());
    EXPECT_EQ(ids.Count(), 3);
}

TEST_F(ItemsTest, AListThatAFilterPartlyRefusesIsNotAddedAtAll) {
    const auto multi = New<MultiInventory>(OnlyFor("nail", 4));
    // The nails alone would fit, but the filter refuses the stone, so the whole list is turned
    // down and nothing is left behind.
    EXPECT_FALSE(multi->TryAddItems(FromYaml<Items>("[nail=3, stone]")));
    EXPECT_TRUE(multi->IsEmpty());
    EXPECT_TRUE(multi->TryAddItems(FromYaml<Items>("[nail=13]")));
    EXPECT_EQ(multi->GetTotalCount("nail"), 13);
}

// A list of one item is checked without the general counts; the answer must stay that of the general check.
TEST_F(ItemsTest, OneItemFitsExactlyWhereTheGeneralCheckSaysSo) {
    // Room for nails here is 6 on the open stack, 10 in the free slot and 2 x 10 in the pouch, so
    // 36 fit and 37 do not. Stones cannot enter the pouch and get the free slot alone, which holds
    // 5.
    const auto chestWithPouch = [] { return Holding(3, "[nail=4, pouch]"); };
    const struct {
        std::function<Ref<Inventory>()> store;
        const char* item;
        bool fits;
    } cases[] = {
        {[] { return Holding(2, "[nail=7]"); }, "nail=3", true},
        {[] { return Holding(2, "[nail=7]"); }, "nail=13", true},
        {[] { return Holding(2, "[nail=7]"); }, "nail=14", false},
        {[] { return Holding(1, "[nail=7]"); }, "stone", false},
        {[] { return Holding(1, "[nail=7]"); }, "nail=3", true},
        {chestWithPouch, "nail=36", true},
        {chestWithPouch, "nail=37", false},
        {chestWithPouch, "stone=5", true},
        {chestWithPouch, "stone=6", false},
        {chestWithPouch, "pouch", true},
        {[] { return OnlyFor("nail", 2); }, "stone", true},  // what the filter refuses is left out
        {[] { return OnlyFor("nail", 2); }, "nail=21", false},
        {[] { return New<Inventory>("inventory", 0, true); }, "wood", true},
        {[] { return Holding(1, "[nail=0]"); }, "stone", true},
    };
    for (const auto& [store, item, fits] : cases) {
        const Ref<Item> offer = FromYaml<Ref<Item>>(item);
        const Ref<Item> container = store()->Data();
        // The same offer is asked once as an id with a count and once as an item. Checking changes
        // nothing, so one container serves both.
        EXPECT_EQ(container->CanAddItemsToInventory(List<Ref<ItemCount>>{New<ItemCount>(offer)}), fits) << item;
        EXPECT_EQ(container->CanAddItemsToInventory(Items{offer}), fits) << item;
    }
}

// A store left with more entries than slots has no free slot, yet the room on its stacks and in its bags stays. Every
// check must answer what the add then places: a yes that places nothing loses the piece of a caller that took it out
// first.
TEST_F(ItemsTest, AnOverfullStoreTakesWhatItsChecksAllowAndNoMore) {
    const struct {
        const char* entries;
        const char* offer;
        bool fits;
    } cases[] = {
        {"[nail=7, stone=5, stone=5]", "nail=3", true}, {"[nail=7, stone=5, stone=5]", "nail=4", false},
        {"[nail=7, stone=5, stone=5]", "stone", false}, {"[nail=7, stone=5, stone=5]", "knife", false},
        {"[nail=7, pouch, stone=5]", "nail=23", true},  {"[nail=7, pouch, stone=5]", "nail=24", false},
        {"[nail=7, pouch, stone=5]", "knife", true},    {"[nail=7, pouch, stone=5]", "stone", false},
    };
    // With a pouch the nails have 3 places on the open stack and 20 in the pouch, so 23 fit.
    // Without one there are just the 3. A knife fits by way of the pouch alone, and a stone not at
    // all.
    for (const auto& [entries, offerText, fits] : cases) {
        // Fills three slots and then shrinks the store to two, which leaves one entry more than it
        // has slots. Every call builds a new store, so no check sees what an earlier add left
        // behind.
        const auto overfull = [&] {
            const Ref<Item> store = Holding(3, entries)->Data();
            store->SetInventorySize(2);
            return store;
        };
        const Ref<Item> offer = FromYaml<Ref<Item>>(offerText);
        const std::string context = std::string(entries) + " + " + offerText;
        // The id and count are copied first, because the add below draws the offer down to 0.
        const std::string id = offer->id;
        const int pieces = offer->Count();

        EXPECT_EQ(overfull()->CanAddItemsToInventory(Items{offer}), fits) << context;
        EXPECT_EQ(overfull()->CanAddItemsToInventory(List<Ref<ItemCount>>{New<ItemCount>(offer)}), fits) << context;
        EXPECT_EQ(overfull()->CanAddItemToInventory(offer), fits) << context;
        EXPECT_EQ(overfull()->CanAddItemToInventory(id, pieces), fits) << context;

        const Ref<Item> store = overfull();
        const int heldBefore = store->GetTotalCountInInventory(id);
        EXPECT_EQ(store->AddItemsToInventory(Items{offer}), fits) << context;
        // All or nothing: an accepted offer arrives whole, and a refused one leaves the store and
        // the offer as they were.
        EXPECT_EQ(store->GetTotalCountInInventory(id) - heldBefore, fits ? pieces : 0) << context;
        EXPECT_EQ(offer->Count(), fits ? 0 : pieces) << context;

        const Ref<Item> byId = overfull();
        Items added;
        const bool placed = byId->AddItemsToInventoryById({{id, pieces}}, added);
        // The answer is checked for stacking items alone. For the others the test relies on the
        // count below.
        if (fits && offer->IsStackable()) EXPECT_TRUE(placed) << context;
        // What the call reports as added must match what the store gained. The earlier count can
        // be reused because both stores are built alike.
        EXPECT_EQ(byId->GetTotalCountInInventory(id) - heldBefore, Item::GetItemsTotalCount(added)) << context;
    }
}

// A lone piece moved into an empty container ends where taking it by id and adding it would leave it, and where the
// general path would refuse or need more than that one piece, the move is not made and changes nothing.
TEST_F(ItemsTest, ALonePieceMovesAsATakeAndAnAddWouldMoveIt) {
    using Container = std::function<Ref<Item>()>;
    // Each helper returns a function that makes a container, not a container, because every case
    // needs two equal sources and two equal destinations.
    const auto holding = [](const char* items) { return [items] { return Holding(5, items)->Data(); }; };
    const auto plain = [](int slots) { return [slots] { return Inventory::Create(slots)->Data(); }; };
    const auto only = [](const char* itemId) { return [itemId] { return OnlyFor(itemId, 1)->Data(); }; };
    // A take-only store that grows keeps exactly the slots it fills, whatever it was given.
    const auto takeOnly = [](const char* items) {
        return [items] {
            const Ref<Item> container = New<Inventory>("inventory", 0, true)->Data();
            container->AddProperty(New<TakeOnlySerializedItemProperty>());
            EXPECT_TRUE(container->AddItemsToInventory(FromYaml<Items>(items)));
            // The size is set to 3 after filling, so the store has more slots than entries and the
            // move has to bring the size to the same value as the general path does.
            container->SetInventorySize(3);
            return container;
        };
    };
    const auto growing = [] {
        const Ref<Item> container = New<Inventory>("inventory", 0, true)->Data();
        container->SetInventorySize(3);
        return container;
    };
    // A bare item with the pouch's id serves as a bag; its own rules decide what it lets in.
    const auto emptyPouch = [] { return New<Item>("pouch"); };
    const struct {
        const char* name;
        Container source;
        Container destination;
        bool moves;
    } cases[] = {
        {"plain", holding("[nail]"), plain(1), true},
        {"unstackable", holding("[knife]"), plain(3), true},
        {"rest recounted", holding("[nail, stone=2, knife]"), plain(1), true},
        {"filter lets in", holding("[nail]"), only("nail"), true},
        {"filter refuses", holding("[stone]"), only("nail"), false},
        {"bag takes", holding("[nail]"), emptyPouch, true},
        {"bag refuses", holding("[stone]"), emptyPouch, false},
        {"a bag itself", holding("[pouch]"), plain(2), false},
        {"a stack", holding("[nail=2]"), plain(1), false},
        {"no slot", holding("[nail]"), plain(0), false},
        {"not empty", holding("[nail]"), holding("[stone]"), false},
        {"nothing", holding("[]"), plain(1), false},
        {"into growing", holding("[nail]"), growing, true},
        {"into take-only", holding("[nail]"), takeOnly("[]"), true},
        {"out of take-only", takeOnly("[nail]"), plain(1), true},
        {"out of take-only, rest", takeOnly("[nail, stone]"), plain(1), true},
    };
    // The lean pair goes through TryTakeLonePiece and the general pair through a removal followed
    // by an add. When no move is expected, the general pair is left alone and shows what an
    // unchanged container looks like.
    for (const auto& [name, source, destination, moves] : cases) {
        const Ref<Item> leanSource = source();
        const Ref<Item> leanDestination = destination();
        const Ref<Item> generalSource = source();
        const Ref<Item> generalDestination = destination();
        // Taken before the move, so that the check afterwards can tell whether the same object
        // arrived.
        const Ref<Item> piece = leanSource->GetInventory().FirstOrDefault();

        ASSERT_EQ(leanDestination->TryTakeLonePiece(*leanSource), moves) << name;
        if (moves) {
            // The id is copied because the removal that uses it may take the entry out of the
            // list.
            const std::string firstId = generalSource->GetInventory().First()->id;
            ASSERT_TRUE(
                generalDestination->AddItemsToInventory(generalSource->RemoveItemFromInventoryById(firstId, 1)));
            // The piece itself has to move over, not a copy made from its id, as a knife would
            // lose its wear and its own id that way.
            EXPECT_EQ(leanDestination->GetInventory().First(), piece) << name;
        }
        for (const auto& [lean, general] :
             {std::pair{leanSource, generalSource}, {leanDestination, generalDestination}}) {
            EXPECT_EQ(Describe(lean->GetInventory()), Describe(general->GetInventory())) << name;
            // The fill size is kept apart from the entries, so it has to be compared as well: it
            // can be wrong while the entries are right.
            EXPECT_EQ(lean->InventoryFillSize(), general->InventoryFillSize()) << name;
            EXPECT_EQ(lean->InventorySize(), general->InventorySize()) << name;
        }
    }
}

// Once asked, a container answers from what it kept of its rules: every change of them after that is seen, though
// nothing it holds changes.
TEST_F(ItemsTest, WhetherAContainerTakesAnyLonePieceFollowsEveryChangeOfItsRules) {
    const auto whiteList = [] {
        const auto filter = New<WhiteListItemFilter>();
        filter->itemsIds.Add("nail");
        return New<WhiteListFilterSerializedItemProperty>(filter);
    };
    const auto blackList = [] {
        const auto filter = New<BlackListItemFilter>();
        filter->itemsIds.Add("stone");
        return New<BlackListFilterSerializedItemProperty>(filter);
    };
    // Every change turns the answer round, so the row stores the answer before it and the one
    // after is its opposite.
    const struct {
        const char* name;
        std::function<Ref<Item>()> container;
        std::function<void(Item&)> change;
        bool takesAnyBefore;
    } cases[] = {
        {"a white list added", [] { return Inventory::Create(1)->Data(); },
         [&](Item& item) { item.AddProperty(whiteList()); }, true},
        {"a black list added", [] { return Inventory::Create(1)->Data(); },
         [&](Item& item) { item.AddProperty(blackList()); }, true},
        {"made to grow", [] { return Inventory::Create(1)->Data(); },
         [](Item& item) { item.AddProperty(New<AutoExpandSerializedItemProperty>()); }, true},
        {"given a bag's id", [] { return Inventory::Create(1)->Data(); }, [](Item& item) { item.SetId("pouch"); },
         true},
        {"its slot taken away", [] { return Inventory::Create(1)->Data(); },
         [](Item& item) { item.SetInventorySize(0); }, true},
        {"its white list taken away", [] { return OnlyFor("nail", 1)->Data(); },
         [](Item& item) { item.RemoveProperty<WhiteListFilterSerializedItemProperty>(); }, false},
        {"its white list dropped as its definition has none", [] { return OnlyFor("nail", 1)->Data(); },
         [](Item& item) { New<Inventory>(Ref<Item>(&item))->SyncWhiteList({}); }, false},
    };
    for (const auto& [name, container, change, takesAnyBefore] : cases) {
        const Ref<Item> item = container();
        // This first question is needed for the test to mean anything: it makes the container keep
        // an answer, which the change then has to throw away.
        ASSERT_EQ(item->TakesAnyLonePiece(), takesAnyBefore) << name;
        change(*item);
        EXPECT_EQ(item->TakesAnyLonePiece(), !takesAnyBefore) << name;
        // A copy must answer by the changed rules too, and not carry along an outdated answer.
        EXPECT_EQ(Item::Copy(item)->TakesAnyLonePiece(), !takesAnyBefore) << name << ", copied";
    }
}

// A container that says it takes any lone piece must take every one the checked move would, and the move that trusts
// that answer must leave both containers as the checked move does.
TEST_F(ItemsTest, AKnownLonePieceMovesAsTheCheckedMoveDoes) {
    using Container = std::function<Ref<Item>()>;
    const auto plain = [](int slots) { return [slots] { return Inventory::Create(slots)->Data(); }; };
    // Has two free slots and refuses a single id. That one exception is enough for it not to claim
    // that it takes any piece.
    const auto refusing = [] {
        const auto filter = New<BlackListItemFilter>();
        filter->itemsIds.Add("stone");
        return Inventory::Create(2, false, {}, filter)->Data();
    };
    const auto growing = [] { return New<Inventory>("inventory", 1, true)->Data(); };
    const struct {
        const char* name;
        Container destination;
        bool takesAny;
    } cases[] = {
        {"one slot", plain(1), true},    {"three slots", plain(3), true},
        {"no slot", plain(0), false},    {"white list", [] { return OnlyFor("nail", 1)->Data(); }, false},
        {"black list", refusing, false}, {"bag", [] { return New<Item>("pouch"); }, false},
        {"growing", growing, false},
    };
    for (const auto& [name, destination, takesAny] : cases) {
        EXPECT_EQ(destination()->TakesAnyLonePiece(), takesAny) << name;
        // A false answer promises nothing either way. The white list store would still let a nail
        // in through the checked move, so there is nothing to compare here.
        if (!takesAny) continue;
        // A small stacking item, one outside the small group, one with durability and one of big
        // size: the answer has to hold for all of them.
        for (const char* piece : {"nail", "stone", "knife", "wood"}) {
            const Ref<Item> checkedSource = Holding(2, Format("[{0}]", piece))->Data();
            const Ref<Item> knownSource = Holding(2, Format("[{0}]", piece))->Data();
            const Ref<Item> checked = destination();
            const Ref<Item> known = destination();
            const Ref<Item> moved = knownSource->GetInventory().First();
            // Both moves must succeed for every piece, or a container has promised more than it
            // takes.
            ASSERT_TRUE(checked->TryTakeLonePiece(*checkedSource)) << name << " " << piece;
            ASSERT_TRUE(known->TryTakeKnownLonePiece(*knownSource)) << name << " " << piece;
            EXPECT_EQ(known->GetInventory().First(), moved);
            for (const auto& [lean, general] : {std::pair{knownSource, checkedSource}, {known, checked}}) {
                EXPECT_EQ(Describe(lean->GetInventory()), Describe(general->GetInventory())) << name << " " << piece;
                EXPECT_EQ(lean->InventoryFillSize(), general->InventoryFillSize()) << name << " " << piece;
                EXPECT_EQ(lean->InventorySize(), general->InventorySize()) << name << " " << piece;
            }
        }
    }
    // What it can still see for itself, it refuses, and changes nothing.
    const Ref<Item> full = Holding(1, "[stone]")->Data();
    // Two entries, so neither is a lone piece, and the move has to refuse even though the
    // destination has a free slot.
    const Ref<Item> two = Holding(2, "[nail, knife]")->Data();
    EXPECT_FALSE(full->TryTakeKnownLonePiece(*Holding(1, "[nail]")->Data()));
    EXPECT_FALSE(Inventory::Create(1)->Data()->TryTakeKnownLonePiece(*two));
    EXPECT_FALSE(Inventory::Create(0)->Data()->TryTakeKnownLonePiece(*Holding(1, "[nail]")->Data()));
    EXPECT_EQ(Describe(full->GetInventory()), "stone=1 ");
    EXPECT_EQ(Describe(two->GetInventory()), "nail=1 knife=1 ");
}

// A watcher may keep what a container lets in, so a filter brought up to date with the balance tells it.
TEST_F(ItemsTest, AFilterThatSyncingChangesTellsTheWatcher) {
    // Counts its calls, so the test can tell a missing notice from a repeated one.
    struct CountingWatcher final : InventoryWatcher {
        int changes = 0;
        void OnWatchedInventoryChanged() override { ++changes; }
    } watcher;
    const Ref<Inventory> store = OnlyFor("nail", 2);
    store->SetWatcher(&watcher);
    const auto stones = New<WhiteListItemFilter>();
    stones->itemsIds.Add("stone");
    // The filter changes from nail to stone, so the sync returns true and the watcher is told
    // once.
    EXPECT_TRUE(store->SyncWhiteList(stones));
    EXPECT_EQ(watcher.changes, 1);
    // The filter already matches, so the sync returns false and stays silent. A notice here would
    // make a watcher redo its work for nothing.
    EXPECT_FALSE(store->SyncWhiteList(stones));
    EXPECT_EQ(watcher.changes, 1);
    const auto knives = New<BlackListItemFilter>();
    knives->itemsIds.Add("knife");
    EXPECT_TRUE(store->SyncBlackList(knives));
    EXPECT_EQ(watcher.changes, 2);
    // The store holds a plain pointer to a watcher that lives on this test's stack, so it is
    // unhooked before the test ends.
    store->SetWatcher(nullptr);
}

TEST_F(ItemsTest, RandomAddsTakesAndMovesNeitherLoseNorDoubleAnything) {
    // A fixed seed makes every run take the same 3000 steps, so a failure at a given step can be
    // repeated.
    Random::SetSeed(7);
    const List<std::string> ids{"nail", "stone", "knife"};
    // Mixes stores with bags, one with a filter and one that grows, so that random steps meet the
    // different rules against each other.
    const List<Ref<Inventory>> stores{Holding(5, "[pouch, pouch]"), Holding(3, "[pouch]"), OnlyFor("nail", 3),
                                      New<Inventory>("inventory", 0, true)};
    const auto multi = New<MultiInventory>(stores);
    const auto anyOf = [](const auto& list) { return list[Random::Range(0, list.Count())]; };
    // The running account per id. Adds and takes change it by what the calls report, and the
    // stores together must hold exactly that much after every step.
    OrderedMap<std::string, int> expected;

    for (int step = 0; step < 3000; ++step) {
        const Ref<Item> offer = New<Item>(anyOf(ids), Random::Range(1, 14));
        const Ref<Inventory> store = anyOf(stores);
        // The count is noted first, because an add lowers the offer's own count.
        const int offered = offer->Count();
        // A reference into the account, so the cases below can update it in place.
        int& total = expected.GetOrAdd(offer->id);
        // Picks one of six actions, 0 to 5; the last falls to the default.
        switch (Random::Range(0, 6)) {
            case 0:
                store->AddItemToInventory(offer);
                // An add may place just a part, so the account grows by what left the offer: 13
                // offered with 4 left over counts as 9.
                total += offered - offer->Count();
                break;
            case 1: total += multi->AddItem(offer); break;
            // Asks for twice the offer to run into shortages often, and subtracts what was really
            // handed over.
            case 2: total -= Item::GetItemsTotalCount(multi->RemoveItemByCount(offer->id, offered * 2)); break;
            // Moves pieces between stores, so the account stays as it is. Both picks may be the
            // same store, which must change nothing either.
            case 3: store->TakeAllItemsExistingInMeFromOtherInventory(anyOf(stores)); break;
            // This add is all or nothing, so the account grows by the whole offer or by 0.
            case 4: total += multi->TryAddItems({offer}) ? offered : 0; break;
            default:
                // Takes pieces out of one store and puts them into another. AddItems leaves in the
                // list what found no room, and those pieces are gone from the stores, so they are
                // subtracted.
                Items carried = store->RemoveItemById(offer->id, offered);
                New<MultiInventory>(anyOf(stores))->AddItems(carried);
                total -= Item::GetItemsTotalCount(carried);
        }
        // Checked for every id met so far after each step, so a failure names the first step at
        // which the account and the stores disagree.
        for (const auto& [id, pieces] : expected) ASSERT_EQ(multi->GetTotalCount(id), pieces) << id << " at " << step;
        // No action may leave a store with more entries than slots, which also holds for the
        // growing one, whose size has to keep up.
        ASSERT_LE(store->Data()->InventoryCount(), store->Data()->InventorySize());
    }
    // Pouches are never offered, taken or moved by id, so the three from the start must still be
    // there.
    EXPECT_EQ(multi->GetTotalCount("pouch"), 3);
}

TEST_F(ItemsTest, OutputTablesRollIntoStacks) {
    // Each row gives a table, a quality and the stacks it must make. 25 nails split into 10, 10
    // and 5. With quality 2.7 the carrots become carrot:2 and split into stacks of 2 and 1, while
    // quality 0 makes none. In the group the chances are 1 and 0, so the roll has just one
    // possible result.
    const struct {
        const char* table;
        float quality;
        const char* made;
    } cases[] = {
        {"nail=25", 0, "nail=10 nail=10 nail=5 "},
        {"[nail=2..2, stone=1 @ 1, knife=1 @ -1]", 0, "nail=2 stone=1 "},
        {"carrot=3", 2.7f, "carrot:2=2 carrot:2=1 "},
        {"carrot=3", 0, ""},
        {"[{id: nail, count: 1, chance: 1, outputGroupId: a}, {id: stone, count: 1, chance: 0, outputGroupId: a}]", 0,
         "nail=1 "},
    };
    for (const auto& [table, quality, made] : cases) {
        const Ref<OutputItems> output = New<OutputItems>();
        ReadInto(ParseYaml(table, "test.yaml"), *output);
        // Has to come before the roll: the balance has no row called carrot, just carrot:1 and
        // carrot:2, and this step links the name to them.
        output->DetectStarGroups(GameBalance::Me());
        EXPECT_EQ(Describe(OutputItems::MakeOutput(output->MakePreOutput({}, quality))), made) << table;
    }
}

TEST_F(ItemsTest, CrowsTakeOnlyOrdinarySmallThings) {
    const auto dropOf = [](std::string_view item) { return FromYaml<Ref<DropData>>(Format("item: {}", item)); };
    const Ref<DropData> keepsake = dropOf("knife");
    // The knife is an ordinary small item, so it is this property that makes the difference for
    // the keepsake.
    keepsake->GetItem()->AddProperty(New<NeverAutoDestroyDropSerializedItemProperty>());

    EXPECT_TRUE(CrowNest::CanCollect(dropOf("nail=3")));
    EXPECT_FALSE(CrowNest::CanCollect(keepsake));
    // The property reaches the drop through its item: it raises the drop's combined flag without
    // the test touching the drop itself.
    EXPECT_TRUE(keepsake->CanNotBeAutoDestroyed().ResultFlag());
    // Each id is refused on its own ground: the wood is big, the corpse is a body and the last one
    // is money.
    for (const char* id : {"wood", "corpse", "game_res_money"}) EXPECT_FALSE(CrowNest::CanCollect(dropOf(id))) << id;
}

}  // namespace
}  // namespace hollowmere
