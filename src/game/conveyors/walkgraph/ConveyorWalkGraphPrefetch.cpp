// Reading ahead along the walk: memory is asked for what the elements a few places further on are going to read,
// so that a long belt does not wait on each of its pieces in turn.

#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphWalking.h"
#include "game/crafting/CraftComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"

namespace hollowmere {

namespace {

void PrefetchAddress(const void* address) {
    if (address) __builtin_prefetch(address);
}

// A belt piece's move reads its container's list and the two counts after it, which lie in a line or two of their own
// some way into the item: the item's first line is asked for only where the piece takes or gives by the general rules.
void PrefetchContainer(const Item& container, bool isBeltPiece) {
    const List<Ref<Item>>* list = &container.GetInventory();
    if (!isBeltPiece) PrefetchAddress(&container);
    PrefetchAddress(list);
    PrefetchAddress(list + 1);
}

}  // namespace

// A piece that moves nothing is read no further than its component and the graph's answers; a plain piece at rest
// that holds nothing, not even that.
void ConveyorWalkGraph::PrefetchOwnParts(int slot) const {
    const bool mayHold = MayHoldItem(slot);
    PrefetchParts(slot, ReadsElementAhead(slot, mayHold), mayHold || AnyGiverMayHoldItem(slot));
}

void ConveyorWalkGraph::PrefetchParts(int slot, bool readsElement, bool mayMove) const {
    const WalkPiece& piece = pieces[slot];
    if (readsElement) elements[slot]->PrefetchStepState();
    if (piece.Has(MAY_RUN_BLOCKING_CRAFT)) {
        if (const CraftComponent* craft = crafts[slot].Get()) craft->PrefetchBlockingState();
    }
    if (!mayMove) return;
    // A belt piece decides and makes its moves from the graph, its container and the container's list; the others
    // read their record and inventory as well.
    if (!piece.Has(GIVES_ONLY_WHAT_IT_HOLDS)) {
        const OwnRecord& record = records[slot];
        if (record.owner) {
            PrefetchAddress(record.owner);
            PrefetchAddress(&record.owner->id);
        }
        PrefetchAddress(record.inventory);
    }
    if (const Item* container = containers[slot].Get())
        PrefetchContainer(*container, piece.Has(GIVES_ONLY_WHAT_IT_HOLDS));
}

// A lone unit that the graph knows moves with its list, whose storage is not read.
void ConveyorWalkGraph::PrefetchHeldList(int slot) const {
    if (!MayHoldItem(slot) || pieces[slot].loneUnitKind != NO_KIND) return;
    PrefetchAddress(containers[slot]->GetInventory().Items().data());
}

void ConveyorWalkGraph::PrefetchFirstHeld(int slot) const {
    if (MayHoldItem(slot)) PrefetchFirstOf(slot);
}

// A lone unit that the graph knows moves without a look at it.
void ConveyorWalkGraph::PrefetchFirstOf(int slot) const {
    if (pieces[slot].loneUnitKind != NO_KIND) return;
    const Item* first = containers[slot]->GetInventory().First().Get();
    PrefetchAddress(first);
    PrefetchAddress(&first->id);
}

// A take reads its own element and its givers, which rest while they hold what they have to give.
void ConveyorWalkGraph::PrefetchTakeParts(int slot) const {
    PrefetchOwnParts(slot);
    for (int index = firstParent[slot]; index < firstParent[slot + 1]; ++index) {
        if (parentSlots[index] >= 0) PrefetchOwnParts(parentSlots[index]);
    }
}

void ConveyorWalkGraph::PrefetchTakeHeldLists(int slot) const {
    PrefetchHeldList(slot);
    for (int index = firstParent[slot]; index < firstParent[slot + 1]; ++index) {
        if (parentSlots[index] >= 0) PrefetchHeldList(parentSlots[index]);
    }
}

void ConveyorWalkGraph::PrefetchTakeFirstHeld(int slot) const {
    for (int index = firstParent[slot]; index < firstParent[slot + 1]; ++index) {
        if (parentSlots[index] >= 0) PrefetchFirstHeld(parentSlots[index]);
    }
}

}  // namespace hollowmere
