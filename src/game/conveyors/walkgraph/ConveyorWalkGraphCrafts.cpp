// The craft parts of the elements' records, which may block a piece: the graph keeps whether each may run a craft
// that blocks it, and hears of every change of a queue it watches, so that a step asks no craft with nothing queued.
// All of it goes by slot, from the records and their crafts; the elements themselves are not read here.

#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraph.h"
#include "game/crafting/CraftComponent.h"

namespace hollowmere {

bool ConveyorWalkGraph::TryGetIsBlockedByCraftPart(int slot, bool& isBlocked) const {
    if (!HoldsSlots()) return false;
    const CraftComponent* craft = crafts[slot].Get();
    if (!craft) {
        // A record without a craft part has queued nothing, and would be its own part's station.
        isBlocked = pieces[slot].Has(OWNER_MOVING);
    } else if (isOwnCraftStation[slot]) {
        // A piece whose queue is empty, as nearly every piece's is, runs no craft at all.
        const bool isDestroying =
            pieces[slot].Has(MAY_RUN_BLOCKING_CRAFT) && craft->HasCraftsInQueue() && craft->IsDestroyingCraftActive();
        isBlocked = isDestroying || pieces[slot].Has(OWNER_MOVING);
    } else {
        isBlocked = craft->IsBlockingTechActive();
    }
    return true;
}

// Whether the craft has to be asked about a destroying craft: false only where its watcher tells of an empty queue.
bool ConveyorWalkGraph::MayRunBlockingCraft(int slot) const {
    const CraftComponent* craft = crafts[slot].Get();
    if (!craft) return false;
    if (!isOwnCraftStation[slot] || !isCraftWatched[slot]) return true;
    return craft->HasCraftsInQueue();
}

void ConveyorSlotWatcher::OnWatchedCraftQueueChanged() { graph->NoteCraftQueueChanged(slot); }

void ConveyorSlotWatcher::OnWatchedMovingChanged() { graph->NoteOwnerMovingChanged(slot); }

void ConveyorSlotWatcher::OnWatchedCraftComponentMade() { graph->NoteCraftMade(slot); }

void ConveyorWalkGraph::NoteCraftQueueChanged(int slot) {
    if (slot < 0 || slot >= std::ssize(isCraftWatched)) return;
    pieces[slot].Set(MAY_RUN_BLOCKING_CRAFT, MayRunBlockingCraft(slot));
}

void ConveyorWalkGraph::NoteOwnerMovingChanged(int slot) {
    if (slot < 0 || slot >= std::ssize(owners) || slot >= std::ssize(pieces)) return;
    pieces[slot].Set(OWNER_MOVING, owners[slot] && owners[slot]->IsMoving());
}

void ConveyorWalkGraph::NoteCraftMade(int slot) {
    if (slot < 0 || slot >= std::ssize(isCraftWatched) || crafts[slot]) return;
    FindCraftOf(slot);
    ListenToCraftOf(slot);
}

// A craft's station is the record it crafts for, when that is a record.
void ConveyorWalkGraph::FindCraftOf(int slot) {
    const ConveyorWgoData* owner = owners[slot].Get();
    crafts[slot] = owner ? owner->CraftComponentIfMade() : nullptr;
    if (crafts[slot]) isOwnCraftStation[slot] = crafts[slot]->Craftable().AsObject() == owner ? 1 : 0;
}

void ConveyorWalkGraph::ListenToCrafts() {
    isCraftWatched.assign(elements.size(), 0);
    for (std::size_t slot = 0; slot < elements.size(); ++slot) {
        ListenToOwnerOf(static_cast<int>(slot));
        ListenToCraftOf(static_cast<int>(slot));
    }
}

void ConveyorWalkGraph::ListenToCraftOf(int slot) {
    CraftComponent* craft = crafts[slot].Get();
    if (craft && isOwnCraftStation[slot] && !craft->QueueWatcher()) {
        craft->SetQueueWatcher(&watchers[slot]);
        isCraftWatched[slot] = 1;
    }
    pieces[slot].Set(MAY_RUN_BLOCKING_CRAFT, MayRunBlockingCraft(slot));
}

void ConveyorWalkGraph::StopListeningToCrafts() {
    for (std::size_t slot = 0; slot < isCraftWatched.size() && slot < elements.size(); ++slot) {
        if (isCraftWatched[slot]) crafts[slot]->SetQueueWatcher(nullptr);
        StopListeningToOwnerOf(static_cast<int>(slot));
    }
    isCraftWatched.clear();
}

// The record tells of its being lifted or put down, and of a craft part that it makes later. A record has one
// element, which the graph that took it last holds, so that graph watches the record; another one that held it before
// leaves the watcher alone as it lets go.
void ConveyorWalkGraph::ListenToOwnerOf(int slot) {
    if (ConveyorWgoData* owner = owners[slot].Get()) owner->SetWatcher(&watchers[slot]);
}

void ConveyorWalkGraph::StopListeningToOwnerOf(int slot) {
    ConveyorWgoData* owner = slot < std::ssize(owners) ? owners[slot].Get() : nullptr;
    if (owner && owner->Watcher() == &watchers[slot]) owner->SetWatcher(nullptr);
}

}  // namespace hollowmere
