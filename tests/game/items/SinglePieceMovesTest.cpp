/*
 * Runs each one-piece move against the general removal and add on a twin pair of stores, then
 * compares what is left and what was announced. Factories build the starting inventories, a pair
 * of journals logs into one shared list, and a text form of both stores makes the two results
 * comparable. Where the move is declined, the comparison is with the state just before the call. A
 * second test steps through the two halves of a move by hand and checks the state between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFilter.h"
#include "game/items/SinglePieceMoves.h"

namespace hollowmere {
namespace {

using Items = List<Ref<Item>>;

constexpr char BALANCE[] = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: nail, stackCount: 10, itemGroupIds: [small]}
  - {id: stone, stackCount: 5}
  - {id: knife, stackCount: 1, hasDurability: true, itemGroupIds: [small]}
  - {id: pouch, stackCount: 1, type: Bag, bagSizeX: 2, bagSizeY: 1, bagItemGroups: [small]}
)";

// The slots must suffice for the items at the stack limits above: nail=12 needs two, because a
// stack holds ten. A misfit is reported as a test failure here, but the inventory is still
// returned.
Ref<Inventory> Holding(int slots, const char* items) {
    const Ref<Inventory> inventory = Inventory::Create(slots);
    EXPECT_TRUE(inventory->AddItemsToInventory(Read<Items>(ParseYaml(items, "test.yaml"))));
    return inventory;
}

// Writes down, in order, what the watcher and the listeners of both inventories are told.
class Journal final : public InventoryWatcher {
public:
    Journal(std::string name, std::vector<std::string>& lines) : name(std::move(name)), lines(lines) {}

    void OnWatchedInventoryChanged() override { lines.push_back(name + " changed"); }

    // Both callbacks capture this journal and the shown list by reference, so both must outlive
    // any later change to the inventory.
    void Listen(Inventory& inventory, Items& shown) {
        inventory.OnItemsRemove.Add(Unowned, [this, &shown](const Items& items) { Write("lost", items, shown); });
        inventory.OnItemsAdd.Add(Unowned, [this, &shown](const Items& items) { Write("got", items, shown); });
    }

private:
    void Write(const char* what, const Items& items, Items& shown) {
        for (const Ref<Item>& item : items) {
            // The text fixes the count at the moment of the call, while the reference kept in
            // shown reveals what becomes of the same item afterwards.
            lines.push_back(name + " " + what + " " + item->ToString());
            shown.Add(item);
        }
    }

    std::string name;
    std::vector<std::string>& lines;
};

// A chest and a belt piece, with what they were told and the ids their entries had before.
struct Stores {
    Ref<Inventory> from;
    Ref<Inventory> to;
    // Shared by both journals, so it also records the order of calls between the two stores, not
    // just within one.
    std::vector<std::string> lines;
    Items shown;
    std::set<SGuid> idsBefore;
    Journal fromJournal{"from", lines};
    Journal toJournal{"to", lines};

    Stores(const Ref<Inventory>& from, const Ref<Inventory>& to, bool isHeard) : from(from), to(to) {
        from->SetWatcher(&fromJournal);
        to->SetWatcher(&toJournal);
        if (isHeard) {
            fromJournal.Listen(*from, shown);
            toJournal.Listen(*to, shown);
        }
        for (const Ref<Inventory>& inventory : {from, to}) {
            for (const Ref<Item>& entry : inventory->Data()->GetInventory()) idsBefore.insert(entry->UniqueId());
        }
    }
    ~Stores() {
        // The watchers point at journals that are members of this object, so they are detached
        // before those members are destroyed, in case an inventory lives on.
        from->SetWatcher(nullptr);
        to->SetWatcher(nullptr);
    }

    // Each entry with whether it kept an id of before, and each item shown with its count now.
    std::string Describe() const {
        // One nail moved from a stack of three into an empty one-slot store gives "nail=2 (1/2) |
        // nail=1* (1/1) | ", followed by the shown items.
        std::string text;
        for (const Ref<Inventory>& inventory : {from, to}) {
            const Ref<Item> container = inventory->Data();
            for (const Ref<Item>& entry : container->GetInventory()) text += Described(entry) + " ";
            text += Format("({0}/{1}) | ", container->InventoryFillSize(), container->InventorySize());
        }
        for (const Ref<Item>& item : shown) text += "shown " + Described(item) + " ";
        return text;
    }

    // The star marks an entry whose id was not there at the start. Separately built stores can
    // thus be compared by which entries are new, without comparing the ids themselves.
    std::string Described(const Ref<Item>& item) const {
        return item->ToString() + (idsBefore.contains(item->UniqueId()) ? "" : "*");
    }
};

using Make = std::function<Ref<Inventory>()>;

class SinglePieceMovesTest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<GameBalance> balance = New<GameBalance>();
        ReadFields(ParseYaml(BALANCE, "balance.yaml"), *balance, {});
        GameBalance::Activate(balance);
    }
};

// Wherever the one-piece move is made, it leaves both stores, the ids of their entries and what everyone was told as
// the general removal of one piece and the general add of it do; elsewhere it changes nothing.
TEST_F(SinglePieceMovesTest, OnePieceMovesAsTheGeneralRemovalAndAddMoveIt) {
    // Returns a factory rather than an inventory, so each call yields a fresh store with entries
    // of its own.
    const auto holding = [](int slots, const char* items) { return [=] { return Holding(slots, items); }; };
    const auto only = [](const char* itemId) {
        return [itemId] {
            const auto filter = New<WhiteListItemFilter>();
            filter->itemsIds.Add(itemId);
            return Inventory::Create(2, false, filter);
        };
    };
    const auto growing = [] { return New<Inventory>("inventory", 1, true); };
    const auto withEmptyEntryLast = [] {
        const Ref<Inventory> inventory = Holding(3, "[nail=2]");
        // Added straight to the entry list, so a nail entry with count zero stands behind the two
        // real nails. The move is expected to decline even though nails are there.
        inventory->Data()->GetInventory().Add(New<Item>("nail", 0));
        return inventory;
    };
    const auto overfull = [] {
        const Ref<Inventory> inventory = Holding(2, "[stone, nail=3]");
        // Filled at two slots and only then shrunk to one, leaving two entries in a store of size
        // one. The move must decline although the stack of three nails has room for seven more.
        inventory->Data()->SetInventorySize(1);
        return inventory;
    };
    const auto nailsInPouch = [] {
        const Ref<Inventory> inventory = Holding(2, "[pouch]");
        // The nails go into the pouch, not into the store's own entry list, and the move is
        // expected not to find them there.
        inventory->Data()->GetInventory().First()->AddItemToInventory(New<Item>("nail", 2));
        return inventory;
    };
    // False means only that the one-piece move declines; the general path is not run for such a
    // row. In the row with nail=24, three slots at ten per stack leave room for six.
    const struct {
        const char* name;
        Make from;
        Make to;
        const char* itemId;
        bool moves;
    } cases[] = {
        {"a piece split off", holding(2, "[nail=3]"), holding(1, "[]"), "nail", true},
        {"the last piece", holding(2, "[nail]"), holding(1, "[]"), "nail", true},
        {"off the last stack", holding(3, "[nail=12, stone]"), holding(1, "[]"), "nail", true},
        {"onto a stack", holding(2, "[nail=3]"), holding(2, "[stone, nail=4]"), "nail", true},
        {"onto the first stack with room", holding(2, "[nail=3]"), holding(3, "[nail=24]"), "nail", true},
        {"into a free slot", holding(2, "[nail=3]"), holding(2, "[nail=10]"), "nail", true},
        {"no room", holding(2, "[nail=3]"), holding(1, "[nail=10]"), "nail", false},
        {"overfull", holding(2, "[nail=3]"), overfull, "nail", false},
        {"filter lets in", holding(2, "[nail=3]"), only("nail"), "nail", true},
        {"filter refuses", holding(2, "[stone=3]"), only("nail"), "stone", false},
        {"a bag in the store", holding(2, "[nail=3]"), holding(2, "[pouch]"), "nail", false},
        {"into growing", holding(2, "[nail=3]"), growing, "nail", true},
        {"unstackable", holding(2, "[knife]"), holding(1, "[]"), "knife", false},
        {"a bag itself", holding(2, "[pouch]"), holding(1, "[]"), "pouch", false},
        {"none of it", holding(2, "[stone]"), holding(1, "[]"), "nail", false},
        {"an empty entry last", withEmptyEntryLast, holding(1, "[]"), "nail", false},
        {"only in a bag", nailsInPouch, holding(1, "[]"), "nail", false},
    };
    for (const auto& [name, from, to, itemId, moves] : cases) {
        // The watchers are attached in both rounds; only the item listeners differ, so unheard
        // rounds log nothing but the "changed" lines.
        for (const bool isHeard : {true, false}) {
            const std::string label = Format("{0}{1}", name, isHeard ? ", heard" : "");
            // Each path changes its stores, so each gets a pair built anew from the same
            // factories.
            Stores general(from(), to(), isHeard);
            Stores lean(from(), to(), isHeard);
            const std::string before = lean.Describe();

            ASSERT_EQ(TryMoveOnePiece(*lean.from, *lean.to, itemId), moves) << label;
            if (!moves) {
                EXPECT_EQ(lean.Describe(), before) << label;
                // Declining must be silent too: even a "changed" notice without a change would
                // fail here.
                EXPECT_TRUE(lean.lines.empty()) << label;
                continue;
            }
            // The removal is evaluated first as the argument of the add, which sets the order of
            // notices the one-piece move has to match.
            ASSERT_TRUE(general.to->AddItemsToInventory(general.from->RemoveItemById(itemId, 1))) << label;
            EXPECT_EQ(lean.Describe(), general.Describe()) << label;
            EXPECT_EQ(lean.lines, general.lines) << label;
        }
    }
}

// A chest records the belt's move between the two halves, as it did between the removal and the add.
TEST_F(SinglePieceMovesTest, TheHalvesOfAMoveTellEachStoreInTurn) {
    Stores stores(Holding(2, "[nail=3]"), Holding(1, "[]"), true);
    OnePieceMove move;
    ASSERT_TRUE(move.TryPrepare(*stores.from, *stores.to, "nail"));
    // Preparing announces nothing; the first notice comes with the taking.
    EXPECT_TRUE(stores.lines.empty());
    move.TakeFromSource();
    EXPECT_EQ(stores.lines, (std::vector<std::string>{"from changed", "from lost nail=1"}));
    // Between the halves the piece is already out of the source and not yet in the target.
    EXPECT_TRUE(stores.to->Data()->GetInventory().IsEmpty());
    move.PutIntoTarget();
    // The source stack keeps its id, while the target's entry is new. The piece reported lost as
    // nail=1 has count zero by now, because the target holds the nail in a different item, the
    // second one shown.
    EXPECT_EQ(stores.Describe(), "nail=2 (1/2) | nail=1* (1/1) | shown nail=0* shown nail=1* ");
}

}  // namespace
}  // namespace hollowmere
