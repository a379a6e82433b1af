#pragma once

#include <cstdint>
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
    // Per slot, what the walk reads to enter an element and decide what to do there, in one record of four bytes: a
    // step asks it of thousands of elements, and reads one line of it where it read a line of each of several arrays.
    enum SlotFlag : std::uint16_t {
        PLAIN_WALKER = 1 << 0,              // `IsWalkedAsPlainPiece`
        GIVES_ONLY_WHAT_IT_HOLDS = 1 << 1,  // `GivesOnlyWhatItHolds`
        WATCHED = 1 << 2,                   // its inventory tells this graph of every change
        HOLDS_ITEM = 1 << 3,                // where watched: its container holds something
        MAY_REST = 1 << 4,                  // it and its givers are watched, so it may rest
        AWAKE = 1 << 5,
        LISTED = 1 << 6,  // in `awakeSlots`, which keeps one laid to rest till the step ends
        // What the element wrote in this step, forgotten at the next one. The element's own move flags are out of
        // date while the graph holds it; its transfer flag, which saves hold, stays exact.
        STEP_STATE_WRITTEN = 1 << 8,  // listed in `stepStateSlots`
        TRANSFERRED = 1 << 9,         // `wasPerformedItemTransfer` is set
        IN_MOVE = 1 << 10,
        OUT_MOVE = 1 << 11,
        PLAIN_CELL = 1 << 12,            // a `ConveyorCellComponent` itself, no kind of cell derived from it
        TAKES_ANY_LONE_PIECE = 1 << 13,  // where watched: `Item::TakesAnyLonePiece` of its container
    };
    struct SlotState {
        bool Has(SlotFlag flag) const { return (flags & flag) != 0; }
        void Set(SlotFlag flag, bool value) {
            if (value) {
                flags |= flag;
            } else {
                flags &= ~flag;
            }
        }

        std::uint16_t flags = 0;
        VisitState visit = VisitState::NotVisited;
    };
    static SlotFlag MoveFlagOf(ConveyorMoveSide side) { return side == ConveyorMoveSide::In ? IN_MOVE : OUT_MOVE; }

    std::vector<Ref<ConveyorComponent>> elements;
    std::vector<SlotState> slots;
    std::vector<Ref<ConveyorWgoData>> owners;  // per slot, none where the element's record is gone
    std::vector<int> firstParent;  // per slot, where its parents begin in `parents`; one more entry closes the last
    std::vector<Parent> parents;
    std::vector<int> parentSlots;         // beside `parents`: the giver's slot, or -1 where this graph does not hold it
    std::vector<std::uint8_t> isRegular;  // per slot: every parent is registered and has its component
    std::vector<Ref<Inventory>> inventories;  // per slot
    std::vector<Ref<Item>> containers;        // per slot
    // Per slot, what the handles above hold: a step asks it of thousands of pieces. The walk along a belt reads only
    // the element and its container, four pieces to a line of memory; the record and its inventory lie apart.
    struct OwnParts {
        ConveyorComponent* element = nullptr;
        Item* container = nullptr;
    };
    std::vector<OwnParts> parts;
    struct OwnRecord {
        ConveyorWgoData* owner = nullptr;
        Inventory* inventory = nullptr;
    };
    std::vector<OwnRecord> records;
    // Per slot, the definition of its record, which every giver reads to find out what the element takes.
    std::vector<const WGODef*> ownDefinitions;
    std::vector<Ref<WGODef>> heldDefinitions;     // beside it, holding each of them
    std::vector<Ref<CraftComponent>> crafts;      // per slot, none where the record has made none
    std::vector<std::uint8_t> isOwnerMoving;      // per slot: its record is lifted in building mode
    std::vector<std::uint8_t> isOwnCraftStation;  // per slot: the craft's station is the element's own record
    // Per slot: its craft has something queued, or works for another record, or does not tell this graph of its
    // queue. Kept by the craft's watcher, so that the craft of a piece with nothing queued is not read at every give.
    std::vector<std::uint8_t> mayRunBlockingCraft;
    std::vector<std::uint8_t> isCraftWatched;  // per slot: its craft tells this graph of every change of its queue
    std::vector<int> firstTaker;  // per slot, where its takers begin in `takers`; one more entry closes the last
    std::vector<int> takers;      // the slots that list each slot as a parent
    // Per slot: its turn is known to stand on its single giver. Only the walk's takes write it, as a cache.
    mutable std::vector<std::uint8_t> isTurnSettled;
    // Per slot, what the take of a plain belt cell or splitter with a single giver, which this graph holds, reads of
    // the layout in one record: thousands of cells ask it at every step. None for any other element.
    enum class ReceiverRule : std::uint8_t {
        NoDefinition,  // the record has no definition, and the cell takes as ever
        AnyKind,       // its definition has no item lists
        ByLists,
    };
    struct SingleGiver {
        int slot = -1;
        std::uint8_t direction = static_cast<std::uint8_t>(Direction::Down);  // the one it connected from
        ReceiverRule receiverRule = ReceiverRule::NoDefinition;
        bool isSplitterGiver = false;  // a splitter gives to its due child only
    };
    static_assert(sizeof(SingleGiver) <= 8);
    std::vector<SingleGiver> singleGivers;
    // Per slot: what a belt's move needs to know of its container where it is watched, so that moving a lone unit
    // between two belt pieces reads neither the unit nor the containers' rules, and the moves the graph keeps for it,
    // beside it, since the same moves write both.
    //
    // A kind is named by its place in `heldKinds`, counted from 1, so that eight pieces share a line of memory: a
    // long belt's walk reads this for most of its pieces, and at tens of thousands of them their loads no longer
    // stay in the nearer caches otherwise.
    using KindNumber = std::uint16_t;
    static constexpr KindNumber NO_KIND = 0;
    struct HeldLoad {
        KindNumber loneUnitKind = NO_KIND;  // none unless the only entry is a single piece, no bag
        // The moves kept, by `ConveyorMoveSide`: the kind moved, and its direction with `MOVED_FROM_BELT`.
        KindNumber movedKinds[2] = {};
        std::uint8_t movedWays[2] = {};
    };
    static_assert(sizeof(HeldLoad) == 8);
    static constexpr std::uint8_t MOVED_FROM_BELT = 1 << 7;
    std::vector<HeldLoad> loads;
    // Every kind that `loads` has named since the graph was built, so that a kind outlives the units that showed it
    // for as long as a kept move may name it. There are a few, and a slot's kind seldom changes.
    std::vector<Ref<ItemDef>> heldKinds;
    const ItemDef* KindOf(KindNumber kind) const { return kind == NO_KIND ? nullptr : heldKinds[kind - 1].Get(); }
    // Per slot, whether nobody hears what leaves or enters its inventory, with the count of listeners added so far at
    // which that was found (`QUIET_*` in the low bits): a lone move asks it of both ends, whose inventories it
    // otherwise never reads.
    std::vector<std::uint64_t> quietness;
};

}  // namespace hollowmere
