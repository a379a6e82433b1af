#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "game/Prelude.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

class ConveyorWgoData;
class CraftComponent;
class Inventory;
class Item;
class ItemDef;
class WGODef;

// What the walk graph holds of each element it was built from, in slots: the arrays that a step reads instead of the
// records in the world, and the flags that say how the walk treats each slot. Built whole by the graph and read by
// its walk; nothing else writes them.
class ConveyorWalkLayout {
public:
    // One giver of an element, as registered: its record, its component and the direction it connected from. The
    // record and the component are none for a parent whose record was gone when the graph was built.
    struct Parent {
        Ref<ConveyorWgoData> owner;
        ConveyorComponent* component = nullptr;
        Direction direction = Direction::Down;
    };

protected:
    // Per slot, what the walk reads of an element to enter it and decide what to do there, in one record of 16 bytes: a
    // long belt's step asks it of tens of thousands of pieces, which read a quarter of a line each where they read
    // something of each of a dozen arrays.
    enum SlotFlag : std::uint32_t {
        PLAIN_WALKER = 1 << 0,              // `IsWalkedAsPlainPiece`
        GIVES_ONLY_WHAT_IT_HOLDS = 1 << 1,  // `GivesOnlyWhatItHolds`
        WATCHED = 1 << 2,                   // its inventory tells this graph of every change
        HOLDS_ITEM = 1 << 3,                // where watched: its container holds something
        MAY_REST = 1 << 4,                  // it and its givers are watched, so it may rest
        PLAIN_CELL = 1 << 12,               // a `ConveyorCellComponent` itself, no kind of cell derived from it
        TAKES_ANY_LONE_PIECE = 1 << 13,     // where watched: `Item::TakesAnyLonePiece` of its container
        REGULAR = 1 << 14,                  // every parent is registered and has its component
        TURN_SETTLED = 1 << 15,             // its turn is known to stand on its single giver; a cache the takes write
        OWNER_MOVING = 1 << 16,             // its record is lifted in building mode
        // Its craft has something queued, or works for another record, or does not tell this graph of its queue. Kept
        // by the craft's watcher, so that the craft of a piece with nothing queued is not read at every give.
        MAY_RUN_BLOCKING_CRAFT = 1 << 17,
        ONE_PARENT = 1 << 18,  // it has a single parent, at `soleParent`
        ONE_TAKER = 1 << 19,   // it has a single taker, at `soleTaker`
        // A plain belt cell or splitter that this graph lets take from its single giver, `soleParent`, with the rule
        // of its receiver: neither of the two where its record has no definition, and it takes as ever.
        TAKES_FROM_SINGLE_GIVER = 1 << 20,
        SINGLE_GIVER_IS_SPLITTER = 1 << 21,  // a splitter gives to its due child only
        RECEIVES_ANY_KIND = 1 << 22,         // its definition has no item lists
        RECEIVES_BY_LISTS = 1 << 23,
    };
    template <typename Bits>
    static void SetBits(Bits& bits, std::type_identity_t<Bits> flag, bool value) {
        bits = value ? static_cast<Bits>(bits | flag) : static_cast<Bits>(bits & ~flag);
    }
    // A kind of item is named by its place in `heldKinds`, counted from 1, so that it takes two bytes.
    using KindNumber = std::uint16_t;
    static constexpr KindNumber NO_KIND = 0;
    // Four to a line of memory. Neither the element nor its container is here: a piece along a belt is entered and
    // decided on from this alone, and only a piece that moves something or takes its own way reads more.
    struct alignas(16) WalkPiece {
        bool Has(SlotFlag flag) const { return (flags & flag) != 0; }
        void Set(SlotFlag flag, bool value) { SetBits(flags, flag, value); }

        std::uint32_t flags = 0;
        // Where it has a single parent or taker, its slot, or -1 where this graph does not hold it.
        int soleParent = -1;
        int soleTaker = -1;
        // Where watched, the kind of its container's lone unit, so that moving it between two belt pieces reads
        // neither the unit nor the containers' rules: none unless the only entry is a single piece, no bag.
        KindNumber loneUnitKind = NO_KIND;
        std::uint8_t giverDirection =
            static_cast<std::uint8_t>(Direction::Down);  // where it takes from its single giver
    };
    static_assert(sizeof(WalkPiece) == 16);
    // Per slot, the moves that the graph keeps for it, by `ConveyorMoveSide`: the kind moved, and its direction with
    // `MOVED_FROM_BELT`. Written by every move and read only when somebody asks for a piece's moves.
    struct KeptMoves {
        KindNumber kinds[2] = {};
        std::uint8_t ways[2] = {};
    };
    static constexpr std::uint8_t MOVED_FROM_BELT = 1 << 7;
    // What the element wrote in this step, forgotten at the next one. The element's own move flags are out of date
    // while the graph holds it; its transfer flag, which saves hold, stays exact.
    enum StepFlag : std::uint8_t {
        STEP_STATE_WRITTEN = 1 << 0,  // listed in `stepStateSlots`
        TRANSFERRED = 1 << 1,         // `wasPerformedItemTransfer` is set
        IN_MOVE = 1 << 2,
        OUT_MOVE = 1 << 3,
    };
    static StepFlag MoveFlagOf(ConveyorMoveSide side) { return side == ConveyorMoveSide::In ? IN_MOVE : OUT_MOVE; }
    // Per slot, what a step clears, writes or wakes, in an array of its own: the pass that lays the idle pieces to
    // rest goes through them in the order they woke, and forgetting a step writes only these.
    struct WalkMarks {
        bool Has(StepFlag flag) const { return (stepFlags & flag) != 0; }
        void Set(StepFlag flag, bool value) { SetBits(stepFlags, flag, value); }

        VisitState visit = VisitState::NotVisited;
        bool isAwake = false;
        bool isListed = false;  // in `awakeSlots`, which keeps one laid to rest till a followed step begins
        std::uint8_t stepFlags = 0;
    };
    // The take of a plain belt cell or splitter from its single giver, as the piece's record tells it.
    enum class ReceiverRule : std::uint8_t {
        NoDefinition,  // the record has no definition, and the cell takes as ever
        AnyKind,       // its definition has no item lists
        ByLists,
    };
    struct SingleGiver {
        int slot = -1;
        std::uint8_t direction = static_cast<std::uint8_t>(Direction::Down);  // the one it connected from
        ReceiverRule receiverRule = ReceiverRule::NoDefinition;
        bool isSplitterGiver = false;
    };
    static SingleGiver SingleGiverOf(const WalkPiece& taker) {
        if (!taker.Has(TAKES_FROM_SINGLE_GIVER)) return {};
        ReceiverRule rule = ReceiverRule::NoDefinition;
        if (taker.Has(RECEIVES_ANY_KIND)) rule = ReceiverRule::AnyKind;
        if (taker.Has(RECEIVES_BY_LISTS)) rule = ReceiverRule::ByLists;
        return {taker.soleParent, taker.giverDirection, rule, taker.Has(SINGLE_GIVER_IS_SPLITTER)};
    }

    std::vector<Ref<ConveyorComponent>> elements;
    std::vector<WalkPiece> pieces;
    std::vector<WalkMarks> marks;
    std::vector<KeptMoves> keptMoves;
    std::vector<Ref<ConveyorWgoData>> owners;  // per slot, none where the element's record is gone
    std::vector<int> firstParent;  // per slot, where its parents begin in `parents`; one more entry closes the last
    std::vector<Parent> parents;
    std::vector<int> parentSlots;  // beside `parents`: the giver's slot, or -1 where this graph does not hold it
    std::vector<Ref<Inventory>> inventories;  // per slot
    std::vector<Ref<Item>> containers;        // per slot
    struct OwnRecord {
        ConveyorWgoData* owner = nullptr;
        Inventory* inventory = nullptr;
    };
    std::vector<OwnRecord> records;
    // Per slot, the definition of its record, which every giver reads to find out what the element takes.
    std::vector<const WGODef*> ownDefinitions;
    std::vector<Ref<WGODef>> heldDefinitions;     // beside it, holding each of them
    std::vector<Ref<CraftComponent>> crafts;      // per slot, none where the record has made none
    std::vector<std::uint8_t> isOwnCraftStation;  // per slot: the craft's station is the element's own record
    std::vector<std::uint8_t> isCraftWatched;     // per slot: its craft tells this graph of every change of its queue
    std::vector<int> firstTaker;  // per slot, where its takers begin in `takers`; one more entry closes the last
    std::vector<int> takers;      // the slots that list each slot as a parent
    // Every kind that the loads have named since the graph was built, so that a kind outlives the units that showed it
    // for as long as a kept move may name it. There are a few, and a slot's kind seldom changes.
    std::vector<Ref<ItemDef>> heldKinds;
    const ItemDef* KindOf(KindNumber kind) const { return kind == NO_KIND ? nullptr : heldKinds[kind - 1].Get(); }
    // Per slot, whether nobody hears what leaves or enters its inventory, with the count of listeners added so far at
    // which that was found (`QUIET_*` in the low bits): a lone move asks it of both ends, whose inventories it
    // otherwise never reads.
    std::vector<std::uint64_t> quietness;
};

}  // namespace hollowmere
